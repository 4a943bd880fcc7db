#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace player {
class PlayerController;
}

namespace characters {

/// Runs conversations at a distance. Not built yet: nobody has anything to say.
class Phone : public engine::Component {
 public:
  void ConversationStart(std::string_view /*conversant*/, engine::Ref<player::PlayerController>,
                         bool /*isPhone*/) {}
};

}  // namespace characters
