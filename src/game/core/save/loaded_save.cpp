/*
 * Turns a missing tree into an `engine::Error`, so callers get a reference that needs no null
 * test.
 */
#include "game/core/save/loaded_save.h"

#include "engine/base/error.h"

namespace core {

Data& LoadedSave::GetData() const {
  if (!tree) throw engine::Error("no save is loaded");
  return *tree;
}

}  // namespace core
