#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/node.h"
#include "game/puzzles/virus/virus_grid.h"

namespace puzzles::virus {

/// The looks of a cell or a line, one for each `CellType` by its value.
using StateLooks = std::vector<engine::Ref<engine::Node>>;

/// Hides the look of `from` and shows that of `to`. A missing look is passed over.
inline void SwitchLook(const StateLooks& looks, CellType from, CellType to) {
  const auto set = [&looks](CellType state, bool shown) {
    const auto index = static_cast<std::size_t>(state);
    if (index < looks.size() && looks[index]) looks[index]->SetActive(shown);
  };
  set(from, false);
  set(to, true);
}

}  // namespace puzzles::virus
