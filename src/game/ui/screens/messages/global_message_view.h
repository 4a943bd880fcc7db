#pragma once

#include <functional>
#include <string>
#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace ui {

struct Message {
  engine::Ref<engine::Sprite> sprite;  ///< May be empty.
  std::string text;                    ///< With markup.
};

/// One notice of the feed.
class GlobalMessageView : public engine::Component {
 public:
  using Callback = std::function<void(engine::Ref<GlobalMessageView>)>;

  static void Describe(engine::Fields<GlobalMessageView>& fields);

  /// Shows `message`, and calls `destory` with itself after `lifeTime` seconds.
  void Init(const Message& message, float lifeTime, Callback destory);

 private:
  engine::Routine Live(float lifeTime, Callback destory);

  engine::Ref<engine::Picture> image;
  engine::Ref<engine::Label> text;
};

}  // namespace ui
