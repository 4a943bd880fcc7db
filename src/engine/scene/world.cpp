/*
 * Runs one world frame by frame. Step advances the clock, drives systems, component hooks and
 * routines in a fixed order, and ends with destructions, the scene swap and the release of memory.
 * Components go from `unstarted` to one list per frame hook, which RunFrameHook walks and then
 * prunes. Destruction has two stages: DestroyDoomed removes what is due, and FreeDestroyed
 * releases it at the end of the frame. The free functions reach the world through `current`.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"

namespace engine {
namespace {

/// A longer frame counts as this long, so that nothing leaps after a stall.
constexpr double kLongestFrame = 0.25;
/// How much of the newest frame goes into the smoothed frame time.
constexpr float kSmoothing = 0.2f;
/// Keeps rounding from putting a fixed step off by a frame.
constexpr double kStepTolerance = 1e-6;

// Cleared as the last act of the destructor, so that hooks and systems can still reach the world
// while it is torn down.
World* current = nullptr;

}  // namespace

World::World() : root(std::make_unique<Node>()) {
  if (current) throw Error("there is a world already");
  current = this;
  root->isInWorld = true;
  root->isActive = true;
}

World::~World() {
  // Kept nodes go last: they hold the managers that the others' last hooks may call.
  DestroyScene();
  while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1).DestroyNow();
  // Scenes that were still queued are dropped without being entered, while the systems still
  // exist.
  sceneChanges.clear();
  FreeDestroyed();

  while (!systems.empty()) {
    const std::unique_ptr<System> newest = std::move(systems.back());
    systems.pop_back();
    // `newest` dies at the end of this pass, after its slot is cleared, so a lookup from its
    // destructor does not find a half-destroyed system.
    std::ranges::replace(systemsByIndex, newest.get(), nullptr);
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Error("there is no world");
  return *current;
}

void World::Step(double realSeconds) {
  AdvanceClock(realSeconds);
  RunSystems(&System::BeginFrame);
  RunStarts();
  RunSystems(&System::DispatchInput);

  // With 0.05 seconds unstepped this runs twice and carries about 0.01 over to the next frame. As
  // a frame adds at most 0.25 seconds, a long stall cannot cause an endless run of steps.
  for (; clock.unstepped + kStepTolerance >= kFixedStep; clock.unstepped -= kFixedStep) {
    RunFrameHook(Component::kFixedHook, &Component::FixedStep);
    RunSystems(&System::FixedStep);
  }

  RunFrameHook(Component::kUpdateHook, &Component::Update);
  scheduler.Step();
  RunSystems(&System::Animate);
  RunFrameHook(Component::kLateHook, &Component::LateUpdate);
  RunSystems(&System::Settle);
  scheduler.StepEndOfFrame();

  DestroyDoomed();
  SwapScene();
  RunSystems(&System::EndFrame);
  // Last, because Sweep needs every routine to be off the stack, and hooks of the destroyed
  // objects may have been running until now.
  FreeDestroyed();
}

void World::AdvanceClock(double realSeconds) {
  const double delta = Clamp(realSeconds, 0.0, kLongestFrame);
  clock.delta = static_cast<float>(delta);
  // The first frame is taken whole, as there is nothing to average with. Later, a smoothed 0.02
  // and a new 0.07 give 0.03.
  clock.smoothDelta = Lerp(clock.smoothDelta, clock.delta, clock.frame == 0 ? 1 : kSmoothing);
  clock.game += delta;
  // Not clamped, so real time keeps up through a stall while game time falls behind.
  clock.real += realSeconds;
  clock.unstepped += delta;
  ++clock.frame;
}

void World::RunSystems(void (System::*hook)()) {
  // By index, here and below, since a hook may add to the list.
  for (size_t index = 0; index < systems.size(); ++index) {
    // Refers to the system itself, which stays where it is when a hook makes the vector grow.
    System& system = *systems[index];
    // Caught for each system, so that one failure does not keep the others from their turn.
    try {
      (system.*hook)();
    } catch (const std::exception& failure) {
      LogError("{}: {}", NameOf(typeid(system)), failure.what());
    }
  }
}

void World::RunStarts() {
  // The size is read anew each time, so components that a Start hook adds are started in this same
  // pass.
  for (size_t index = 0; index < unstarted.size(); ++index) {
    Component* component = unstarted[index].Get();
    if (!component || !component->isRunning || component->isStarted) continue;
    // Set before Schedule, which would otherwise put the component back on `unstarted` instead of
    // on the frame lists. It also makes a duplicate entry do nothing.
    component->isStarted = true;
    Schedule(*component);
    component->Call(&Component::Start);
  }
  unstarted.clear();
}

void World::RunFrameHook(Component::FrameHook which, void (Component::*hook)()) {
  RunStarts();
  std::vector<Ref<Component>>& list = frameLists[which];
  // The count is fixed beforehand: a component that joins the list during the hook waits for the
  // next run.
  for (size_t index = 0, count = list.size(); index < count; ++index) {
    Component* component = list[index].Get();
    if (component && component->isRunning) component->Call(hook);
  }

  // Pruned only after the walk, so that indices stay valid. Clearing `isListed` lets Schedule add
  // the component again later, and keeping it set prevents a second entry.
  std::erase_if(list, [which](const Ref<Component>& component) {
    if (!component) return true;
    component->isListed[which] = component->isRunning && !component->isUnused[which];
    return !component->isListed[which];
  });
}

/// Puts a component that has just been enabled or started on the lists of what it is due.
void World::Schedule(Component& component) {
  if (!component.isStarted) {
    unstarted.push_back(&component);
    return;
  }
  for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
    if (component.isUnused[hook] || component.isListed[hook]) continue;
    component.isListed[hook] = true;
    frameLists[hook].push_back(&component);
  }
}

void World::Broadcast(void (Component::*hook)()) {
  // Walks a list of references gathered beforehand, since a hook may change the tree. Those whose
  // component has gone by its turn are skipped.
  for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
    if (component && component->isCreated && component->node->IsActive()) component->Call(hook);
  }
}

void World::DestroyDoomed() {
  for (size_t index = 0; index < doomed.size(); ++index) {
    if (doomed[index].time > clock.game) continue;
    // Emptied before anything is destroyed, because hooks may add to `doomed` and move its
    // entries. The empty reference also marks the entry for removal below. Entries added meanwhile
    // are reached by this loop if they are due.
    const Ref<Object> object = std::exchange(doomed[index].object, nullptr);
    if (const Ref<Component> component = object.As<Component>()) {
      component->node->RemoveComponent(*component);
    } else if (const Ref<Node> node = object.As<Node>(); node && node->isInWorld) {
      node->DestroyNow();
    }
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void World::FreeDestroyed() {
  scheduler.Sweep();
  if (destroyed.empty()) return;
  destroyed.clear();
  // Dead entries are cleared from the index only in frames that destroyed something. Removal keeps
  // the rest in order of age, which FindComponents relies on.
  for (auto& [type, entries] : componentsByType) {
    std::erase_if(entries, [](const IndexEntry& entry) { return !entry.component; });
  }
}

Operation<> World::ChangeScene(std::string name, std::unique_ptr<Node> scene) {
  // Changes queue up, and SwapScene carries out one per frame, oldest first.
  sceneChanges.push_back({std::move(name), std::move(scene)});
  return sceneChanges.back().operation;
}

void World::DestroyScene() {
  for (const Ref<Node>& node : root->Children()) {
    // The reference is tested because the hooks of one node may already have destroyed another.
    if (node && !node->isKept) node->DestroyNow();
  }
}

void World::SwapScene() {
  if (sceneChanges.empty()) return;
  // Taken off the queue before any hook runs, so a hook that asks for another change only queues
  // it for a later frame.
  SceneChange change = std::move(sceneChanges.front());
  sceneChanges.erase(sceneChanges.begin());

  RunSystems(&System::BeforeSceneChange);
  DestroyScene();
  sceneName = change.name;
  std::vector<Ref<Component>> components;
  // All the nodes are moved into the tree before the first Refresh, so that no component is
  // refreshed in a half-assembled scene.
  for (auto& node : std::exchange(change.scene->children, {})) {
    root->Adopt(std::move(node)).UpdateActiveFlags(components);
  }
  for (const Ref<Component>& component : components) {
    if (component) component->Refresh();
  }
  // Second copies of kept managers remove themselves as they are created, and must not start.
  DestroyDoomed();
  Broadcast(&Component::OnSceneLoaded);
  change.operation.Succeed();
}

void World::GainFocus() { Broadcast(&Component::OnFocusGained); }

void World::BeginQuit() { Broadcast(&Component::OnQuit); }

void World::HoldQuit(const Object* owner, std::function<bool()> isDone, double realSeconds) {
  quitHolds.push_back({owner->GetIdentity(), std::move(isDone), clock.real + realSeconds});
}

bool World::IsQuitHeld() const {
  return std::ranges::any_of(quitHolds, [this](const QuitHold& hold) {
    // The owner is checked first, so `isDone` is not called once its owner is gone. A hold of 5
    // seconds made at real time 100 ends at 105 at the latest.
    return hold.owner.IsAlive() && clock.real < hold.deadline && !hold.isDone();
  });
}

void World::Index(Component& component) {
  // Filed under the component's actual type, not a base class. The count only grows, so each
  // type's entries lie in order of age.
  componentsByType[typeid(component)].push_back({++indexedCount, &component});
}

float DeltaTime() { return World::Current().clock.delta; }
float SmoothDeltaTime() { return World::Current().clock.smoothDelta; }
double GameTime() { return World::Current().clock.game; }
double RealTime() { return World::Current().clock.real; }
std::int64_t FrameCount() { return World::Current().clock.frame; }

namespace detail {

int NextSystemIndex() {
  // Numbers are shared by all worlds and given out on first use of a type, so a type keeps its
  // number when a new world replaces the old.
  static int count = 0;
  return count++;
}

System* FindSystem(int index) {
  // The index can lie past the end, as a type may have a number without a system in this world.
  const bool isKnown = current && index < std::ssize(current->systemsByIndex);
  return isKnown ? current->systemsByIndex[index] : nullptr;
}

System& AddSystem(int index, std::unique_ptr<System> system) {
  World& world = World::Current();
  System& added = *system;
  // A place is filled only once. Providing a system after GetSystem has made the default one
  // therefore throws.
  if (FindSystem(index))
    throw Error("{} comes too late: its place is taken", NameOf(typeid(added)));

  // Systems need not arrive in the order of their numbers. Adding number 3 to an empty list leaves
  // 0 to 2 null.
  if (index >= std::ssize(world.systemsByIndex)) world.systemsByIndex.resize(index + 1);
  world.systemsByIndex[index] = &added;
  world.systems.push_back(std::move(system));
  return added;
}

void ThrowMissingSystem(const std::type_info& type) {
  throw Error("this world has no {}", NameOf(type));
}

std::vector<Ref<Component>> FindComponents(bool (*fits)(Component&), bool includeInactive,
                                           bool onlyFirst) {
  if (!current) return {};

  // The index is grouped by type in no set order, so the results are sorted by age across types.
  std::map<std::uint64_t, Ref<Component>> byAge;
  for (const auto& [type, entries] : current->componentsByType) {
    for (const World::IndexEntry& entry : entries) {
      if (!entry.component) continue;
      if (!fits(*entry.component)) break;  // Then no other of its type does.
      if (!includeInactive && !entry.component->GetNode().IsActive()) continue;
      byAge.emplace(entry.age, entry.component);
      // The first match is the oldest of its type, but another type may hold an older one. With
      // ages 7 and 9 in one type and 3 in another, the result is 3, then 7, so the oldest is in
      // front.
      if (onlyFirst) break;
    }
  }

  std::vector<Ref<Component>> found;
  for (const auto& [age, component] : byAge) found.push_back(component);
  return found;
}

}  // namespace detail
}  // namespace engine
