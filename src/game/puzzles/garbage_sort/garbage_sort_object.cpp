/*
 * Runs a game on the sorting board, from the deal to the call that ends it. StartSort fills the
 * containers and gives them handlers that lead back here: a tap chooses a container or starts a
 * move, and a finished container may start the closing. One flag blocks taps and undos while
 * pieces travel, another while the closing plays. Moves are kept as a stack of pairs with counts,
 * which undoing pours the other way. The closing resets the board before it calls the station.
 */
#include "game/puzzles/garbage_sort/garbage_sort_object.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "game/puzzles/garbage_sort/container.h"
#include "game/puzzles/garbage_sort/garbage_data.h"

namespace puzzles {

using engine::Ref;

ENGINE_REGISTER(GarbageSortObject);

void GarbageSortObject::Describe(engine::Fields<GarbageSortObject>& fields) {
  fields.Required("containers", &GarbageSortObject::containers);
  fields.Required("garbageDatas", &GarbageSortObject::garbageDatas);
  fields.Optional("countAdditionalContainers", &GarbageSortObject::countAdditionalContainers);
  fields.Optional("maxCountGarbageOnContainer", &GarbageSortObject::maxCountGarbageOnContainer);
}

void GarbageSortObject::Validate(engine::Problems& problems) const {
  for (std::size_t one = 0; one < garbageDatas.size(); ++one) {
    for (std::size_t other = one + 1; other < garbageDatas.size(); ++other) {
      if (garbageDatas[one] && garbageDatas[other] &&
          garbageDatas[one]->ID() == garbageDatas[other]->ID()) {
        problems.push_back("two kinds of garbage share an id, and would sort as one");
      }
    }
  }
  if (maxCountGarbageOnContainer < 1) problems.push_back("a container must hold a piece");
}

std::vector<Ref<GarbageData>> GarbageSortObject::StartSort(int count,
                                                           std::function<void()> newOnFinish) {
  if (isClosing) return {};
  // No more kinds than exist, and the spare containers stay out of the count: with 6 kinds, 7
  // containers and 2 spares, at most 5 kinds are dealt.
  count = std::clamp(count, 0,
                     std::min(static_cast<int>(garbageDatas.size()),
                              static_cast<int>(containers.size()) - countAdditionalContainers));
  onFinish = std::move(newOnFinish);
  countActiveContainers = count;
  returnCount = 0;

  std::vector<Ref<GarbageData>> remaining = garbageDatas;
  std::vector<Ref<GarbageData>> kinds;
  std::vector<Ref<GarbageData>> pool;
  for (int drawn = 0; drawn < count; ++drawn) {
    const int index = engine::RandomRange(0, static_cast<int>(remaining.size()));
    kinds.push_back(remaining[index]);
    pool.insert(pool.end(), maxCountGarbageOnContainer, remaining[index]);
    remaining.erase(remaining.begin() + index);
  }

  for (int index = 0; index < static_cast<int>(containers.size()); ++index) {
    Container& container = *containers[index];
    if (index >= count + countAdditionalContainers) {
      container.SetActive(false);
      continue;
    }
    container.SetActive(true);
    std::vector<Ref<GarbageData>> dealt;
    // Only the first count containers draw from the pool, which holds just enough for them: 3
    // kinds of 4 pieces make 12, for 3 containers of 4.
    for (int piece = 0; index < count && piece < maxCountGarbageOnContainer; ++piece) {
      const int drawn = engine::RandomRange(0, static_cast<int>(pool.size()));
      dealt.push_back(pool[drawn]);
      pool.erase(pool.begin() + drawn);
    }
    container.Init(
        dealt, maxCountGarbageOnContainer,
        [this](Ref<Container> tapped) { OnClickContainer(tapped); },
        [this](Ref<Container> finished) { OnFinishContainer(finished); });
  }

  canAnimatatedContainerSelected = true;
  for (const Ref<Container>& container : containers) {
    if (container->IsActive() && !container->IsEmpty()) container->Selected(true, true);
  }
  return kinds;
}

void GarbageSortObject::ClearOutlines() {
  for (const Ref<Container>& container : containers) {
    if (container->IsActive()) container->Selected(false, false);
  }
}

void GarbageSortObject::OnClickContainer(Ref<Container> tapped) {
  if (isMovement || isClosing || !tapped || tapped->IsFinished()) return;
  ClearOutlines();
  if (tapped == currentContainer) {
    currentContainer = nullptr;
    return;
  }

  const int held = tapped->CountGarbages();
  // A container without room or with another kind on top is no target, and the tap falls through
  // to choose it instead.
  if (currentContainer && held < maxCountGarbageOnContainer &&
      (tapped->IsEmpty() || tapped->GetLastGarbage() == currentContainer->GetLastGarbage())) {
    // The run is cut to the free room: 3 alike on top and 2 places free make a move of 2. Undoing
    // needs this same count, as the run may join equal pieces already lying where it lands.
    const int count = static_cast<int>(
        currentContainer->GetLastGarbages(maxCountGarbageOnContainer - held).size());
    StartRoutine(Move(currentContainer, tapped, count));
    pathContainers.push_back({currentContainer, tapped, count});
    currentContainer = nullptr;
    return;
  }

  if (tapped->IsEmpty()) return;
  currentContainer = tapped;
  if (canAnimatatedContainerSelected) {
    // The first choice of a game shows where its run may go.
    for (const Ref<Container>& container : containers) {
      if (!container->IsActive() || container == tapped) continue;
      const bool fits =
          container->IsEmpty() || (container->GetLastGarbage() == tapped->GetLastGarbage() &&
                                   container->CountGarbages() < maxCountGarbageOnContainer);
      container->Selected(fits, true);
    }
    canAnimatatedContainerSelected = false;
  }
  tapped->Selected(true, false);
}

engine::Routine GarbageSortObject::Move(Ref<Container> from, Ref<Container> to, int count) {
  // Remembers which game the move belongs to. Reset raises the number, so a move that ends later
  // leaves the flag of a newer game alone.
  const int movedIn = game;
  isMovement = true;
  co_await from->StartRoutine(from->MovementGarbages(to, count));
  if (movedIn == game) isMovement = false;
}

bool GarbageSortObject::ReturnLastMove() {
  if (isMovement || isClosing || pathContainers.empty()) return false;
  ++returnCount;
  // Copied before the pop, then poured from end to start. It is not recorded as a move, so undoing
  // again goes one move further back.
  const PathContainer last = pathContainers.back();
  pathContainers.pop_back();
  StartRoutine(Move(last.End, last.Start, last.MaxCount));
  ClearOutlines();
  currentContainer = nullptr;
  return true;
}

void GarbageSortObject::OnFinishContainer(Ref<Container> /*container*/) {
  if (isClosing) return;
  // Counts over all containers, as a kind may come together in a spare one. The game is won when
  // as many are finished as kinds were dealt.
  const auto finished = std::ranges::count_if(
      containers, [](const Ref<Container>& container) { return container->IsFinished(); });
  if (finished == countActiveContainers) StartRoutine(Closing());
}

engine::Routine GarbageSortObject::Closing() {
  isClosing = true;
  currentContainer = nullptr;
  co_await engine::Seconds(kClosingPause);
  for (const Ref<Container>& container : containers) container->FinishSort();
  co_await engine::Seconds(kClosingExit);
  // The station may start the next game from its call; this one is over by then.
  isClosing = false;
  // Taken out before the call, since a new game started by it stores its own handler here.
  std::function<void()> call = std::move(onFinish);
  onFinish = nullptr;
  Reset();
  if (call) call();
}

// Leaves isClosing and onFinish alone, so that a closing under way can still make its call.
void GarbageSortObject::Reset() {
  for (const Ref<Container>& container : containers) container->Reset();
  pathContainers.clear();
  returnCount = 0;
  currentContainer = nullptr;
  isMovement = false;
  ++game;
}

}  // namespace puzzles
