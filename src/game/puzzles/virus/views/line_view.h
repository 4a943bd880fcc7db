#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/puzzles/virus/views/state_looks.h"

namespace puzzles::virus {

/// The line between two neighbouring cells of the virus board. It is open once the virus has taken
/// either end, the virus's own path once it has taken both, and blocked beside a firewall.
class LineView : public engine::Component {
 public:
  static void Describe(engine::Fields<LineView>& fields);

  /// A hidden line, at an anchored position within the board and turned by `degrees`.
  void Init(engine::Vector2 position, float degrees, const VirusCell& from, const VirusCell& to);

  /// A line that is the virus's path or blocked keeps its state.
  void SetType(CellType type);
  void SetImidiatlyType(CellType type);
  CellType Type() const { return currentType; }

  /// Whether `cell` is one of its ends.
  bool IsTransaction(const VirusCell& cell) const { return cell == start || cell == end; }
  /// The other end from `cell`, or none when `cell` is neither.
  std::optional<VirusCell> GetTransactionCell(const VirusCell& cell) const;

  const VirusCell& From() const { return start; }
  const VirusCell& To() const { return end; }

 private:
  StateLooks types;
  VirusCell start;
  VirusCell end;
  CellType currentType = CellType::Close;
};

}  // namespace puzzles::virus
