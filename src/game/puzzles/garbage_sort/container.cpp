/*
 * Runs one container of the sorting puzzle: it deals pieces in, pours the top ones into another
 * container, reports when it holds a full set of one kind, and shows progress through its lights.
 * `garbageViews` is ordered from the bottom up, with the last entry on top, and a piece's index
 * picks its point. A piece on its way between containers is in `carried` instead, so that it
 * counts for neither side. The movements are routines spread over frames, so they test whether a
 * piece still exists after waiting. `Init` starts a game and `Reset` clears it for the next.
 */
#include "game/puzzles/garbage_sort/container.h"

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/base/fields/fields.h"
#include "engine/render/effects/outline.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/puzzles/garbage_sort/garbage_data.h"
#include "game/puzzles/garbage_sort/garbage_view.h"

namespace puzzles {

using engine::Node;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr int kActive = engine::Animator::Hash("Active");
/// The flattened scale at which a piece sits in a container, and that at which it has sunk away.
const Vector3 kSitting{1, 0.25f, 1};
const Vector3 kSunk{1, 0, 1};
const Vector3 kSunkOffset{0, -0.15f, 0};

/// Both positions as seen from the world's origin: the direction turns, the length goes straight.
Vector3 SphericalLerp(Vector3 from, Vector3 to, float t) {
  // Clamped because a frame can overshoot the end of the movement.
  t = engine::Clamp01(t);
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  const float length = engine::Lerp(fromLength, toLength, t);
  // A position at the origin has no direction to turn from or to, so the path falls back to a
  // straight line.
  if (fromLength < 1e-5f || toLength < 1e-5f) return engine::Lerp(from, to, t);
  const engine::Quaternion turn = engine::FromToRotation(from / fromLength, to / toLength);
  const Vector3 direction =
      engine::Slerp(engine::Quaternion(1, 0, 0, 0), turn, t) * (from / fromLength);
  return direction * length;
}

void PlayAll(Node& node) {
  if (const Ref<engine::ParticleEmitter> emitter = node.Get<engine::ParticleEmitter>()) {
    emitter->Play();
  }
}

void StopAll(Node& node) {
  if (const Ref<engine::ParticleEmitter> emitter = node.Get<engine::ParticleEmitter>()) {
    emitter->Stop();
  }
}

}  // namespace

// Content knows it by this name: the storage container is a `Container` too.
ENGINE_REGISTER_AS(Container, "SortingContainer");

void Container::Describe(engine::Fields<Container>& fields) {
  fields.Optional("animator", &Container::animator);
  fields.Required("meshRenderer", &Container::meshRenderer);
  fields.Optional("outline", &Container::outline);
  fields.Required("successMaterial", &Container::successMaterial);
  fields.Required("unsuccessMaterial", &Container::unsuccessMaterial);
  fields.Optional("colorOutlineAnimation", &Container::colorOutlineAnimation);
  fields.Optional("colorOutlineSelected", &Container::colorOutlineSelected);
  fields.Optional("activateGameObjects", &Container::activateGameObjects);
  fields.Required("points", &Container::points);
  fields.Required("pointFxUp", &Container::pointFxUp);
  fields.Required("pointFxDown", &Container::pointFxDown);
}

Ref<GarbageData> Container::GetLastGarbage() const {
  return garbageViews.empty() ? Ref<GarbageData>() : garbageViews.back()->Data();
}

// A game

void Container::Init(const std::vector<Ref<GarbageData>>& garbageDatas, int capacity,
                     Handler newOnClick, Handler newOnFinish) {
  maxCountGarbages = capacity;
  onClick = std::move(newOnClick);
  onFinish = std::move(newOnFinish);
  garbageViews.clear();
  // The first piece is there at once; the others follow a little apart.
  StartRoutine(Deal(garbageDatas));
  isFinished = false;
  UpdateVisual();
  Selected(false, false);
}

// The list is taken by value because the routine goes on after `Init` has returned and the
// caller's list may be gone.
engine::Routine Container::Deal(std::vector<Ref<GarbageData>> dealt) {
  // Pieces beyond the number of points are not dealt.
  const int count = std::min(static_cast<int>(dealt.size()), static_cast<int>(points.size()));
  for (int index = 0; index < count; ++index) {
    const Ref<Node> piece = dealt[index]->Prefab()->Instantiate(points[index]);
    Ref<GarbageView> view = piece->Get<GarbageView>();
    if (!view) view = piece->Add<GarbageView>();
    view->SetData(dealt[index]);
    garbageViews.push_back(view);
    StartRoutine(Fall(view, index));
    co_await engine::Seconds(kDealGap);
  }
  // A tube may be dealt whole already: it counts as sorted, or the game would never end.
  FinishIfWhole();
  UpdateVisual();
  co_await engine::Seconds(kDealSettle);
  // Opens the container to clicks, which `OnPointerClick` ignores until the deal has settled.
  isInitialize = true;
}

engine::Routine Container::Fall(Ref<GarbageView> garbage, int index) {
  Node& piece = garbage->GetNode();
  const Vector3 start = points.back()->Position();
  const Vector3 end = points[index]->Position();
  const float duration = kFallPerUnit * glm::distance(piece.Position(), end);
  for (float elapsed = 0; elapsed < duration; elapsed += engine::DeltaTime()) {
    // `garbage` is tested before `piece` is touched: once the node is destroyed, the plain
    // reference would dangle.
    if (!garbage) co_return;
    piece.SetPosition(SphericalLerp(start, end, elapsed / duration));
    co_await engine::NextFrame();
  }
  if (!garbage) co_return;
  // The piece was created under its point, so a local position of zero puts it exactly there,
  // whatever the last frame reached.
  piece.SetLocalPosition({});
  co_await engine::NextFrame();
}

void Container::Reset() {
  Selected(false, false);
  // Routines are stopped before the nodes go, so that none resumes on a destroyed piece. It also
  // ends pending `IEDestroy` calls, which is why the effects are destroyed by hand below.
  StopAllRoutines();
  for (const Ref<GarbageView>& view : garbageViews) {
    if (view) view->GetNode().Destroy();
  }
  // Pieces in mid-pour are in neither container's `garbageViews` and would otherwise be left in
  // the scene.
  for (const Ref<GarbageView>& view : carried) {
    if (view) view->GetNode().Destroy();
  }
  for (const Ref<Node>& effect : particles) {
    if (effect) effect->Destroy();
  }
  particles.clear();
  carried.clear();
  onClick = nullptr;
  onFinish = nullptr;
  garbageViews.clear();
  isFinished = false;
  isInitialize = false;
  UpdateVisual();
  SetActive(true);
}

void Container::SetActive(bool value) {
  for (const Ref<Node>& shown : activateGameObjects) {
    if (shown) shown->SetActive(value);
  }
  isActive = value;
}

void Container::SetActiveAnimation(bool value) {
  if (animator) animator->SetBool(kActive, value);
}

// Outline

void Container::Selected(bool value, bool isAnimated) {
  SetOutline(engine::kBlack);
  // The old pulse must end before a new one starts, or the two would both write the colour each
  // frame.
  outlineAnimation.Stop();
  outlineAnimation = {};
  if (value) {
    outlineAnimation =
        StartRoutine(Pulse(isAnimated ? colorOutlineAnimation : colorOutlineSelected));
  }
}

engine::Routine Container::Pulse(engine::Color color) {
  while (true) {
    // A triangle wave, from 0 up to 1 and down again once a second.
    const float wave =
        1 - std::abs(engine::Repeat(static_cast<float>(engine::GameTime()) * 2, 2) - 1);
    // At 0.25 s the wave is 0.5 and the colour half strength, at 0.5 s it is full, and at 1 s
    // black again. The wave follows the game time, so containers that are lit together pulse in
    // step.
    SetOutline(engine::Lerp(engine::kBlack, color, wave));
    co_await engine::NextFrame();
  }
}

void Container::SetOutline(engine::Color color) {
  // Stored even when there is no outline to draw it.
  outlineColor = color;
  if (!outline) return;
  // Black is no outline at all: the line would only darken the edge.
  outline->SetEnabled(color != engine::kBlack);
  outline->SetColor(color);
}

// Moves

std::vector<Ref<GarbageView>> Container::GetLastGarbages(int max) const {
  std::vector<Ref<GarbageView>> run;
  if (garbageViews.empty()) return run;
  const int kind = garbageViews.back()->Data()->ID();
  for (auto piece = garbageViews.rbegin(); piece != garbageViews.rend(); ++piece) {
    // Walks down from the top and stops at the first other kind. With kinds 1, 2, 2 from the
    // bottom and a `max` of 3, the two pieces of kind 2 are returned; a `max` of 0 gives none.
    if (static_cast<int>(run.size()) >= max || (*piece)->Data()->ID() != kind) break;
    run.push_back(*piece);
  }
  return run;
}

// Does not check that the kinds match, so the caller must have settled that the target may take
// the run. With a capacity of 4 and 3 pieces in the target, one piece moves, even if the run is
// longer.
engine::Routine Container::MovementGarbages(Ref<Container> container, int maxCountMove) {
  const int room = maxCountGarbages - container->CountGarbages();
  const std::vector<Ref<GarbageView>> run = GetLastGarbages(std::min(room, maxCountMove));
  SetActiveAnimation(true);
  container->SetActiveAnimation(true);
  for (const Ref<GarbageView>& piece : run) {
    // `run` is a copy, so removing from `garbageViews` does not disturb the loop. The piece goes
    // straight into `carried`, where `Reset` can still find it.
    RemoveGarbage(piece);
    carried.push_back(piece);
    StartRoutine(Transfer(piece, container));
    co_await engine::Seconds(kPourGap);
  }
  // Until the last piece has risen in its new place: the next tap must find it there.
  co_await engine::Seconds(kPourGap);
  co_await engine::Until([this] { return carried.empty(); });
  // `carried` empties when the last piece changes containers, halfway through its `Transfer`. This
  // wait covers the rise that follows.
  co_await engine::Seconds(kSink);
  SetActiveAnimation(false);
  if (container) container->SetActiveAnimation(false);
}

// Runs on the container that the piece leaves: the piece sinks there, changes owner, then rises in
// the target. Both effects are therefore listed in this container's `particles`, including the one
// at the target's point.
engine::Routine Container::Transfer(Ref<GarbageView> garbage, Ref<Container> target) {
  Node& piece = garbage->GetNode();
  Ref<Node> leaving = PlayEffect(garbage->FXUp(), pointFxUp);
  for (float elapsed = 0; elapsed < kSink; elapsed += engine::DeltaTime()) {
    const float t = elapsed / kSink;
    piece.SetLocalScale(engine::Lerp(kSitting, kSunk, t));
    piece.SetLocalPosition(engine::Lerp(Vector3(0), kSunkOffset, t));
    co_await engine::NextFrame();
  }

  if (leaving) {
    // Emission stops first and the node lingers, which gives particles already in the air time to
    // fade.
    StopAll(*leaving);
    StartRoutine(IEDestroy(leaving, kEffectLinger));
  }
  // Done before the target is tested, because `MovementGarbages` waits for `carried` to empty even
  // if the target has gone.
  std::erase(carried, garbage);
  if (!target) {
    // By now the piece belongs to no container, so nothing else would remove it.
    piece.Destroy();
    co_return;
  }
  // `AddGarbage` may call the target's finish handler right here, while the piece is still sunk
  // and has yet to rise.
  piece.SetParent(target->AddGarbage(garbage));
  Ref<Node> arriving = PlayEffect(garbage->FXDown(), target->pointFxDown);

  for (float elapsed = 0; elapsed < kSink; elapsed += engine::DeltaTime()) {
    // The target owns the piece now, and its `Reset` can destroy it without stopping this routine,
    // which runs on the source.
    if (!garbage) co_return;
    const float t = elapsed / kSink;
    piece.SetLocalScale(engine::Lerp(kSunk, kSitting, t));
    piece.SetLocalPosition(engine::Lerp(kSunkOffset, Vector3(0), t));
    co_await engine::NextFrame();
  }
  if (!garbage) co_return;
  // The loop ends before `t` reaches 1, so the final scale and position are set exactly.
  piece.SetLocalScale(kSitting);
  piece.SetLocalPosition({});
  if (arriving) {
    StopAll(*arriving);
    StartRoutine(IEDestroy(arriving, kEffectLinger));
  }
  co_await engine::NextFrame();
}

// Gives an empty reference when the effect or the point is missing, so callers must test the
// result.
Ref<Node> Container::PlayEffect(Ref<Node> effect, Ref<Node> point) {
  if (!effect || !point) return {};
  const Ref<Node> made = effect->Instantiate(point);
  made->SetLocalPosition({});
  PlayAll(*made);
  particles.push_back(made);
  return made;
}

engine::Routine Container::IEDestroy(Ref<Node> effect, float time) {
  co_await engine::Seconds(time);
  std::erase(particles, effect);
  if (effect) effect->Destroy();
}

Ref<Node> Container::AddGarbage(Ref<GarbageView> garbage) {
  garbageViews.push_back(garbage);
  FinishIfWhole();
  UpdateVisual();
  // The piece is already counted: the third one gets index 2. Pieces beyond the last point share
  // it, and `points` must hold at least one.
  const std::size_t index = std::min(garbageViews.size() - 1, points.size() - 1);
  return points[index];
}

void Container::FinishIfWhole() {
  // `isFinished` keeps the handler to one call per completed set; `RemoveGarbage` clears it so
  // that a set can be completed again.
  if (isFinished || CountGarbages() != kPiecesOfAKind) return;
  const int kind = garbageViews.front()->Data()->ID();
  if (!std::ranges::all_of(garbageViews, [kind](const Ref<GarbageView>& piece) {
        return piece->Data()->ID() == kind;
      })) {
    return;
  }
  // Set before the handler runs, so that a call back into this container does not report the same
  // set twice.
  isFinished = true;
  if (onFinish) onFinish(this);
}

void Container::RemoveGarbage(Ref<GarbageView> garbage) {
  isFinished = false;
  std::erase(garbageViews, garbage);
  UpdateVisual();
}

void Container::FinishSort() {
  // The pieces leave together but stay in `garbageViews`, hidden at the end, until `Reset`
  // destroys them.
  for (const Ref<GarbageView>& piece : garbageViews) StartRoutine(ExitPiece(piece));
}

engine::Routine Container::ExitPiece(Ref<GarbageView> garbage) {
  Node& piece = garbage->GetNode();
  const Vector3 start = piece.Position();
  const Vector3 bottom = points.front()->Position();
  // Time grows with distance, so the pieces sink at one speed. A piece already at the bottom gets
  // a duration of 0, which skips the loop and its division.
  const float duration = kExitPerUnit * glm::distance(start, bottom);
  for (float elapsed = 0; elapsed < duration; elapsed += engine::DeltaTime()) {
    if (!garbage) co_return;
    piece.SetPosition(engine::Lerp(start, bottom, elapsed / duration));
    co_await engine::NextFrame();
  }
  if (!garbage) co_return;
  piece.SetPosition(bottom);
  const Vector3 standing = piece.Position();
  for (float elapsed = 0; elapsed < kSink; elapsed += engine::DeltaTime()) {
    if (!garbage) co_return;
    const float t = elapsed / kSink;
    piece.SetLocalScale(engine::Lerp(kSitting, kSunk, t));
    piece.SetPosition(standing + kSunkOffset * t);
    co_await engine::NextFrame();
  }
  if (garbage) piece.SetActive(false);
}

// Lights

void Container::UpdateVisual() {
  std::map<int, int> counts;
  int most = 0;
  for (const Ref<GarbageView>& piece : garbageViews) {
    if (piece && piece->Data()) most = std::max(most, ++counts[piece->Data()->ID()]);
  }
  // Lights count the largest group of one kind, wherever its pieces lie: kinds 5, 7, 5 give a
  // group of 2 and one light. A single piece or an empty container lights none.
  litLights = std::max(most - 1, 0);
  if (!meshRenderer) return;
  std::vector<Ref<engine::Material>> materials = meshRenderer->Materials();
  for (int light = 0; light < static_cast<int>(std::size(kLightSlots)); ++light) {
    const int slot = kLightSlots[light];
    // A mesh with fewer materials than the slots expect simply goes without those lights.
    if (slot >= static_cast<int>(materials.size())) continue;
    materials[slot] = light < litLights ? successMaterial : unsuccessMaterial;
  }
  meshRenderer->SetMaterials(std::move(materials));
}

void Container::OnPointerClick(const engine::PointerEvent& /*event*/) {
  // `Reset` clears both the flag and the handler, so clicks between games do nothing.
  if (isInitialize && onClick) onClick(this);
}

}  // namespace puzzles
