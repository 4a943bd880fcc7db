#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/objects/operation.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace engine {

/// Everything that runs: the scene tree, its routines, the systems and the frame loop.
/// There is one at a time, and the engine's free functions work on it.
class World {
 public:
  World();
  /// Destroys every node, with its hooks, and then the systems, newest first.
  ~World();

  static World& Current();

  /// Runs one frame, `realSeconds` after the last. It draws nothing. The order:
  ///
  ///     System::BeginFrame, Start, System::DispatchInput,
  ///     as many fixed steps as are due (FixedStep, System::FixedStep),
  ///     Update, routines, System::Animate, LateUpdate, System::Settle,
  ///     routines that wait for the end of the frame, destructions,
  ///     the scene change (System::BeforeSceneChange first), System::EndFrame
  void Step(double realSeconds);

  /// The node above all others. It has no name, and is nobody's `Parent()`.
  Node& Root() const { return *root; }

  const std::string& SceneName() const { return sceneName; }

  /// At the end of the frame, destroys every node that is not kept, and puts the children of
  /// `scene` in their place. A routine that awaits the result goes on after the new scene's start
  /// hooks.
  Operation<> ChangeScene(std::string name, std::unique_ptr<Node> scene);

  /// Runs the `OnFocusGained` hooks.
  void GainFocus();

  /// Asks the program to end after this frame.
  void RequestQuit() { isQuitRequested = true; }
  bool IsQuitRequested() const { return isQuitRequested; }

  /// Runs the `OnQuit` hooks. The program then steps on for as long as `IsQuitHeld`.
  void BeginQuit();

  /// From an `OnQuit` hook: keeps frames running until `isDone`, for at most `realSeconds`.
  void HoldQuit(const Object* owner, std::function<bool()> isDone, double realSeconds);
  bool IsQuitHeld() const;

 private:
  friend class Component;
  friend class Node;
  friend float DeltaTime();
  friend float SmoothDeltaTime();
  friend double GameTime();
  friend double RealTime();
  friend std::int64_t FrameCount();
  friend System* detail::FindSystem(int);
  friend System& detail::AddSystem(int, std::unique_ptr<System>);
  friend std::vector<Ref<Component>> detail::FindComponents(bool (*)(Component&), bool, bool);

  struct Clock {
    float delta = 0;
    float smoothDelta = 0;
    double game = 0;
    double real = 0;
    double unstepped = 0;  ///< Game seconds that no fixed step has covered yet.
    std::int64_t frame = 0;
  };

  struct Doomed {
    Ref<Object> object;  ///< A node or a component.
    double time = 0;     ///< In game seconds.
  };

  struct SceneChange {
    std::string name;
    std::unique_ptr<Node> scene;
    Operation<> operation;
  };

  struct QuitHold {
    Identity owner;
    std::function<bool()> isDone;
    double deadline = 0;
  };

  struct IndexEntry {
    std::uint64_t age = 0;
    Ref<Component> component;
  };

  void AdvanceClock(double realSeconds);
  void RunSystems(void (System::*hook)());
  void RunStarts();
  void RunFrameHook(Component::FrameHook which, void (Component::*hook)());
  void Broadcast(void (Component::*hook)());
  void DestroyDoomed();
  void DestroyScene();
  void SwapScene();
  void FreeDestroyed();

  void Index(Component& component);
  void Schedule(Component& component);

  std::vector<std::unique_ptr<System>> systems;
  std::vector<System*> systemsByIndex;
  std::unique_ptr<Node> root;
  Scheduler scheduler;
  Clock clock;

  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, Component::kFrameHookCount> frameLists;
  std::unordered_map<std::type_index, std::vector<IndexEntry>> componentsByType;
  std::uint64_t indexedCount = 0;

  std::vector<Doomed> doomed;
  /// Already gone for every `Ref`, but kept to the end of the frame, as their code may be running.
  std::vector<std::unique_ptr<Object>> destroyed;

  std::string sceneName;
  std::vector<SceneChange> sceneChanges;
  bool isQuitRequested = false;
  std::vector<QuitHold> quitHolds;
};

}  // namespace engine
