#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Timeline;
}  // namespace engine

namespace quests {

/// A timeline with a camera of its own. Gameplay asks the `CutsceneManager` for it by its key.
class Cutscene : public engine::Component {
 public:
  static void Describe(engine::Fields<Cutscene>& fields);

  /// The cutscene that has registered under `key`, if any has.
  static engine::Ref<Cutscene> Find(std::string_view key);

  /// Takes over the picture. `callback` runs once, when it ends or is skipped.
  void Play(std::function<void()> callback);
  void Skip();

  engine::Signal<> onStart;
  engine::Signal<> onFinish;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Routine AwaitEnd();
  void FinishPlaying();

  static inline std::map<std::string, engine::Ref<Cutscene>, std::less<>> All;
  static inline engine::Ref<Cutscene> playing;

  std::string key;
  engine::Ref<engine::Timeline> playableDirector;
  engine::Ref<engine::Camera> cutsceneCamera;  ///< Its node is on only while this plays.
  std::function<void()> callbackFinish;
};

}  // namespace quests
