#pragma once

#include "engine/base/objects/object.h"

namespace engine {
class Node;
}

namespace quests {

/// Anyone who can speak in a conversation.
class IDialogueHandler {
 public:
  /// What the camera frames while they talk.
  virtual engine::Ref<engine::Node> CameraTargetView() const = 0;

 protected:
  ~IDialogueHandler() = default;
};

}  // namespace quests
