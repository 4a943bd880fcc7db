#pragma once

#include "engine/base/fields/fields.h"

namespace content {

/// Reads a recipe into a record with a field list, by the strict rules of content: an unknown field
/// is an error, and an omitted one keeps its initialiser. It names assets by plain strings.
template <class T>
T ReadRecipe(const engine::Value& recipe) {
  struct NoLinker : engine::Linker {
    engine::Object* Resolve(const engine::Value&, const Fits&) override {
      throw engine::Error("a recipe cannot hold a reference");
    }
  } linker;
  T result{};
  engine::Codec<T>::Read(result, recipe, {&linker});
  return result;
}

}  // namespace content
