/*
 * Turns pipe pieces, works out which cells they open to, and shows them wet or dry. A tap changes
 * the logical turn at once and starts a routine that brings the drawn turn after it; `OnRotate` is
 * raised when that routine lands. Exits are computed from the logical turn, so they already hold
 * for the new position while the piece is still moving. Water is set through `SetWater`: the start
 * piece waters itself on creation, and the end piece adds a counter and `OnEnd`.
 */
#include "game/puzzles/pipe/pipe_visual.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/text/label.h"
#include "game/puzzles/puzzle_object.h"

namespace puzzles {

using engine::Vector2;
using engine::Vector2Int;

namespace {

/// How long a joint's splash lives, in seconds.
constexpr float kSplashLife = 1.5f;

}  // namespace

ENGINE_REGISTER(PipeVisual);
ENGINE_REGISTER(StartPipe);
ENGINE_REGISTER(EndPipe);

void PipeVisual::Describe(engine::Fields<PipeVisual>& fields) {
  fields.Required("pipeType", &PipeVisual::pipeType);
  fields.Required("exits", &PipeVisual::exits);
  fields.Optional("contacts", &PipeVisual::contacts);
  fields.Optional("fxConnect", &PipeVisual::fxConnect);
  fields.Optional("defoultMaterail", &PipeVisual::defoultMaterail);
  fields.Optional("waterMaterail", &PipeVisual::waterMaterail);
  fields.Optional("renderers", &PipeVisual::renderers);
  fields.Optional("rotateDuration", &PipeVisual::rotateDuration);
  fields.Optional("counter", &PipeVisual::counter);
}

void PipeVisual::Validate(engine::Problems& problems) const {
  if (exits.empty()) problems.push_back("a pipe opens to at least one side, in \"exits\"");
  // Joints pair with exits by index, so an extra joint would have no side. Fewer are accepted, and
  // the exits left over get no splash.
  if (contacts.size() > exits.size()) problems.push_back("there are more \"contacts\" than exits");
  // `IERotation` divides by it.
  if (rotateDuration <= 0) problems.push_back("\"rotateDuration\" must be above 0");
}

void PipeVisual::OnCreate() {
  currentRotation = engine::EulerAngles(GetNode().LocalRotation()).z;
  shownRotation = currentRotation;
}

float PipeVisual::RotationZ() const { return engine::Repeat(currentRotation, 360); }

// Rotates each authored direction by the logical turn. The exit (1, 0) becomes (0, 1) at 90
// degrees and (0, -1) at -90. Rounding removes the tiny remainders that sine and cosine leave, so
// the offsets can be compared exactly.
std::vector<Vector2Int> PipeVisual::GetExits() const {
  const float radians = glm::radians(currentRotation);
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  std::vector<Vector2Int> offsets;
  offsets.reserve(exits.size());
  for (const Vector2& exit : exits) {
    // Rounded halves go to the even side, as the default rounding of the platform does.
    offsets.emplace_back(static_cast<int>(std::nearbyint(exit.x * cos - exit.y * sin)),
                         static_cast<int>(std::nearbyint(exit.x * sin + exit.y * cos)));
  }
  return offsets;
}

bool PipeVisual::IsConnected(Vector2Int currentPosition, Vector2Int lastPosition) const {
  for (const Vector2Int& offset : GetExits()) {
    if (currentPosition + offset == lastPosition) return true;
  }
  return false;
}

// Stopping the routine keeps its tail from raising `OnRotate` later, and also from clearing
// `isRotate`, which is why that is done here.
void PipeVisual::SetRotationQuiet(float angle) {
  rotationCor.Stop();
  isRotate = false;
  currentRotation = angle;
  Show(angle);
}

void PipeVisual::SetRotation(float angle) {
  SetRotationQuiet(angle);
  OnRotate();
}

void PipeVisual::SetRandomRotation() {
  SetRotation(90.0f * static_cast<float>(engine::RandomRange(0, 4)));
}

void PipeVisual::Show(float angle) {
  shownRotation = angle;
  GetNode().SetLocalRotation(engine::AngleAxis(angle, {0, 0, 1}));
}

void PipeVisual::ShowCounter(bool value) {
  if (counter) counter->SetActive(value);
}

void PipeVisual::OnPointerDown(const engine::PointerEvent& event) {
  if (!event.IsPrimary() || !TakesTaps() || !pipePuzzleObject) return;
  if (OnCanRotate && !OnCanRotate(*this)) return;
  if (pipePuzzleObject->IsFinished() || !pipePuzzleObject->IsUse()) return;

  // Brought into range before the quarter turn is taken off, so repeated taps do not let the angle
  // drift: 0 gives -90, and the next tap reads that as 270 and gives 180.
  currentRotation = RotationZ() - 90;
  rotationCor.Stop();
  rotationCor = StartRoutine(IERotation(currentRotation));
}

// Starts from the drawn angle, so a tap in the middle of a turn carries on from there. With -45
// drawn and a target of 180, the shortest way is -135: the rest of the first turn and the whole
// second one.
engine::Routine PipeVisual::IERotation(float target) {
  isRotate = true;
  const float start = shownRotation;
  const float turn = engine::DeltaAngle(start, target);
  for (float elapsed = 0; elapsed < rotateDuration; elapsed += engine::DeltaTime()) {
    Show(start + turn * (elapsed / rotateDuration));
    co_await engine::NextFrame();
  }
  // The loop ends short of the full fraction, so the exact target is set here. `isRotate` is
  // cleared before the signal, so that listeners find the piece at rest.
  Show(target);
  isRotate = false;
  OnRotate();
}

void PipeVisual::SetWater(bool value, Vector2 direction) {
  if (value == currentStatusWater) return;
  currentStatusWater = value;

  // Without a material for the new state the fill keeps its look, though the status has already
  // changed.
  if (const engine::Ref<engine::Material> material = value ? waterMaterail : defoultMaterail) {
    for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
      if (renderer) renderer->SetMaterial(material);
    }
  }

  // The splash is only for a player at an unsolved station; a solved board being restored fills
  // without one.
  const bool isPlayed =
      pipePuzzleObject && !pipePuzzleObject->IsFinished() && pipePuzzleObject->IsUse();
  if (!value || !isPlayed || !fxConnect || direction == Vector2()) return;
  const std::vector<Vector2Int> offsets = GetExits();
  // `GetExits` keeps the authored order, so one index names both the side and its joint. The first
  // exit that faces the incoming water and has a joint gets the splash.
  for (std::size_t index = 0; index < offsets.size() && index < contacts.size(); ++index) {
    if (Vector2(offsets[index]) != direction || !contacts[index]) continue;
    const engine::Ref<engine::Node> splash = fxConnect->Instantiate(contacts[index]);
    splash->SetLocalPosition({});
    splash->SetLocalRotation({1, 0, 0, 0});
    splash->SetActive(true);
    splash->DestroyAfter(kSplashLife);
    return;
  }
}

// The start

void StartPipe::Describe(engine::Fields<StartPipe>& fields) {
  fields.Base<PipeVisual>();
  fields.Optional("text", &StartPipe::text);
}

void StartPipe::OnCreate() {
  PipeVisual::OnCreate();
  // The zero direction means that no side is fed, so there is no splash.
  SetWater(true, {});
}

std::string StartPipe::CountText(int count) {
  // Three places, the sign taking one of them: 007, 011, -03.
  return fmt::format("{:03}", count);
}

void StartPipe::SetCount(int count) {
  if (text) text->SetText(CountText(count));
}

// An end

void EndPipe::Describe(engine::Fields<EndPipe>& fields) {
  fields.Base<PipeVisual>();
  fields.Optional("text", &EndPipe::text);
}

void EndPipe::ShowCount(int count) {
  if (text) text->SetText(fmt::format("{}/{}", count, maxCount));
}

// Sets the total and shows it unfilled: a need of 3 reads "0/3".
void EndPipe::SetNeedCount(int count) {
  maxCount = count;
  ShowCount(0);
}

// The base returns early when the value is unchanged, but the text and `OnEnd` follow every call,
// so watering it twice raises the signal twice.
void EndPipe::SetWater(bool value, Vector2 direction) {
  PipeVisual::SetWater(value, direction);
  ShowCount(value ? maxCount : 0);
  if (value) OnEnd();
}

}  // namespace puzzles
