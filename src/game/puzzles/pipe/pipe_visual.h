#pragma once

#include <functional>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/base/values/math.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/text/label.h"
#include "game/core/records/pipe.h"

namespace puzzles {

class PuzzleObject;

/// One piece of a pipe board. It turns about its own Z axis, a quarter turn at each tap, and opens
/// to the sides that `exits` names. Its logical turn, which the water and the searches go by,
/// changes at once; what is shown follows in a short animation.
class PipeVisual : public engine::Component, public engine::PressHandler {
 public:
  static void Describe(engine::Fields<PipeVisual>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Raised when a turn has ended, and by `SetRotation`.
  engine::Signal<> OnRotate;
  /// Raised by an end pipe each time it is watered.
  engine::Signal<> OnEnd;
  /// When set and false, taps on it are refused.
  std::function<bool(PipeVisual&)> OnCanRotate;

  core::PipeType Type() const { return pipeType; }
  /// The logical turn in degrees, from 0 to 360.
  float RotationZ() const;
  bool IsRotate() const { return isRotate; }
  bool IsWater() const { return currentStatusWater; }

  /// The sides that it opens to as it is turned now, as offsets of cells, in the authored order.
  std::vector<engine::Vector2Int> GetExits() const;
  /// Whether the piece at `currentPosition` opens toward the cell `lastPosition`.
  bool IsConnected(engine::Vector2Int currentPosition, engine::Vector2Int lastPosition) const;

  /// Turns it there at once, and raises `OnRotate`.
  void SetRotation(float angle);
  /// A quarter turn chosen at random. The start and end pipes keep theirs.
  virtual void SetRandomRotation();
  /// Turns it without telling anyone, as the generation's searches do.
  void SetRotationQuiet(float angle);

  /// Carries water, or not, with the water coming in from `direction` (a cell offset, or zero).
  virtual void SetWater(bool value, engine::Vector2 direction);

  /// Shows its counter, if it has one. Counters stand over everything in the world, and so show
  /// only while the player is at the board.
  void ShowCounter(bool value);

  void Init(engine::Ref<PuzzleObject> station) { pipePuzzleObject = station; }
  engine::Ref<PuzzleObject> Station() const { return pipePuzzleObject; }

  /// A tap: a quarter turn in the negative direction, unless the station or the gate refuses.
  void OnPointerDown(const engine::PointerEvent& event) override;

 protected:
  void OnCreate() override;
  /// Whether a tap may turn it at all.
  virtual bool TakesTaps() const { return true; }

 private:
  engine::Routine IERotation(float target);
  void Show(float angle);

  core::PipeType pipeType = core::PipeType::Line;
  std::vector<engine::Vector2> exits;               ///< Unit directions in its own frame.
  std::vector<engine::Ref<engine::Node>> contacts;  ///< The joint of each exit, in that order.
  engine::Ref<engine::Node> fxConnect;              ///< Played at a joint that water comes through.
  engine::Ref<engine::Material> defoultMaterail;    ///< Of the fill while dry,
  engine::Ref<engine::Material> waterMaterail;      ///< and while watered.
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;  ///< Those of the fill.
  float rotateDuration = 0.3f;                               ///< Seconds of one turn.
  engine::Ref<engine::Node> counter;                         ///< What holds its text, if any.

  float currentRotation = 0;  ///< Degrees, the logical turn; not brought into range.
  float shownRotation = 0;    ///< Degrees, as it is drawn.
  bool currentStatusWater = false;
  engine::RoutineHandle rotationCor;
  engine::Ref<PuzzleObject> pipePuzzleObject;
  bool isRotate = false;
};

/// Where the water comes in. It is always watered, never turns, and shows the budget.
class StartPipe : public PipeVisual {
 public:
  static void Describe(engine::Fields<StartPipe>& fields);

  void SetRandomRotation() override {}
  /// Shows "007", or "-03" below zero.
  void SetCount(int count);
  /// The text that `SetCount` shows.
  static std::string CountText(int count);

 protected:
  void OnCreate() override;
  bool TakesTaps() const override { return false; }

 private:
  engine::Ref<engine::Label> text;
};

/// Where the water has to go. It shows how many it counts for, and tells when it is watered.
class EndPipe : public PipeVisual {
 public:
  static void Describe(engine::Fields<EndPipe>& fields);

  void SetRandomRotation() override {}
  void SetWater(bool value, engine::Vector2 direction) override;
  void SetNeedCount(int count);
  int MaxCount() const { return maxCount; }

 protected:
  bool TakesTaps() const override { return false; }

 private:
  void ShowCount(int count);

  engine::Ref<engine::Label> text;
  int maxCount = 0;
};

}  // namespace puzzles
