#pragma once

#include <functional>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/base/values/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class Node;
class Outline;
}  // namespace engine

namespace puzzles {

class GarbageData;
class GarbageView;

/// A tube of the sorting board that holds a stack of garbage, the bottom piece first. Three
/// lights on its body count the most pieces it holds of one kind, and a pulsing outline shows
/// that it is chosen, or where a move may go. A tap hands it to the board, once its dealt pieces
/// have landed. It is not the storage container that the player builds.
class Container : public engine::Component, public engine::ClickHandler {
 public:
  using Handler = std::function<void(engine::Ref<Container>)>;

  static void Describe(engine::Fields<Container>& fields);

  /// Pieces of one kind that make a container finished.
  static constexpr int kPiecesOfAKind = 4;
  /// The slots of the body's materials that are its three lights, in order.
  static constexpr int kLightSlots[] = {4, 1, 3};

  // Seconds of its animations.
  static constexpr float kDealGap = 0.2f;       ///< Between two dealt pieces.
  static constexpr float kDealSettle = 1;       ///< After the last, before it takes taps.
  static constexpr float kFallPerUnit = 0.35f;  ///< A dealt piece's fall, for each unit of it.
  static constexpr float kPourGap = 0.5f;       ///< Between two pieces of a move, and after them.
  static constexpr float kSink = 0.5f;          ///< A piece sinking out, or rising in.
  static constexpr float kEffectLinger = 1;     ///< A puff outlives its piece's move.
  static constexpr float kExitPerUnit = 0.5f;   ///< A sorted piece to the bottom, for each unit.

  bool IsEmpty() const { return garbageViews.empty(); }
  bool IsActive() const { return isActive; }
  bool IsFinished() const { return isFinished; }
  /// Takes taps: its dealt pieces have landed.
  bool IsInitialize() const { return isInitialize; }
  int CountGarbages() const { return static_cast<int>(garbageViews.size()); }
  int Capacity() const { return maxCountGarbages; }
  /// The kind on top, or none.
  engine::Ref<GarbageData> GetLastGarbage() const;
  const std::vector<engine::Ref<GarbageView>>& Garbages() const { return garbageViews; }
  /// How many of its lights are lit.
  int LitLights() const { return litLights; }
  /// Whether its outline pulses, and in which colour.
  bool IsOutlined() const { return outlineAnimation.IsRunning(); }
  engine::Color OutlineColor() const { return outlineColor; }

  /// Deals it `garbageDatas`, bottom first, to take `capacity` in all.
  void Init(const std::vector<engine::Ref<GarbageData>>& garbageDatas, int capacity,
            Handler newOnClick, Handler newOnFinish);
  /// Empty and idle: every piece, puff and animation of it is gone.
  void Reset();
  /// Shows or hides it for a game.
  void SetActive(bool value);
  /// Pulses its outline, in the hint colour or in the colour of the chosen one. False: no outline.
  void Selected(bool value, bool isAnimated);

  /// The run on top: pieces of the top one's kind, top first, no more than `max`.
  std::vector<engine::Ref<GarbageView>> GetLastGarbages(int max) const;
  /// Pours the run on top over to `container`, a piece at a time; as many as fit, up to
  /// `maxCountMove`.
  engine::Routine MovementGarbages(engine::Ref<Container> container, int maxCountMove);
  /// Takes a piece in on top, and gives the point where it sits.
  engine::Ref<engine::Node> AddGarbage(engine::Ref<GarbageView> garbage);
  void RemoveGarbage(engine::Ref<GarbageView> garbage);
  /// Sends every piece down and out of sight, at the end of a game.
  void FinishSort();
  /// Lights as many lights as it holds pieces of one kind, less one.
  void UpdateVisual();
  void SetActiveAnimation(bool value);

  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  /// Finishes the container once it holds a whole set of one kind, whether poured or dealt so.
  void FinishIfWhole();
  engine::Routine Deal(std::vector<engine::Ref<GarbageData>> dealt);
  engine::Routine Fall(engine::Ref<GarbageView> garbage, int index);
  engine::Routine Transfer(engine::Ref<GarbageView> garbage, engine::Ref<Container> target);
  engine::Routine ExitPiece(engine::Ref<GarbageView> garbage);
  engine::Routine Pulse(engine::Color color);
  engine::Ref<engine::Node> PlayEffect(engine::Ref<engine::Node> effect,
                                       engine::Ref<engine::Node> point);
  engine::Routine IEDestroy(engine::Ref<engine::Node> effect, float time);
  void SetOutline(engine::Color color);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Outline> outline;
  engine::Ref<engine::Material> successMaterial;
  engine::Ref<engine::Material> unsuccessMaterial;
  engine::Color colorOutlineAnimation{1, 1, 1, 1};
  engine::Color colorOutlineSelected{1, 1, 1, 1};
  std::vector<engine::Ref<engine::Node>> activateGameObjects;
  std::vector<engine::Ref<GarbageView>> garbageViews;
  std::vector<engine::Ref<engine::Node>> points;
  engine::Ref<engine::Node> pointFxUp;
  engine::Ref<engine::Node> pointFxDown;
  std::vector<engine::Ref<engine::Node>> particles;
  /// Pieces on their way out of here, which are in no container's list until they arrive.
  std::vector<engine::Ref<GarbageView>> carried;

  bool isActive = true;
  bool isFinished = false;
  int maxCountGarbages = 0;
  Handler onClick;
  Handler onFinish;
  bool isInitialize = false;
  engine::RoutineHandle outlineAnimation;
  engine::Color outlineColor = engine::kBlack;
  int litLights = 0;
};

}  // namespace puzzles
