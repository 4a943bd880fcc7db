#pragma once

#include <string>

#include "engine/base/fields/type_info.h"

namespace engine {

/// Names a template without loading it, so that its pack need not be on the device yet. Content
/// gives it as a plain string, which the compiler checks. See `InstantiateAsync`.
struct AssetReference {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AssetReference&) const = default;
};

template <class T>
struct Codec;

template <>
struct Codec<AssetReference> {
  static void Read(AssetReference& to, const Value& value, Reading reading);
  static void Write(const AssetReference& from, JsonWriter& writer) { writer.String(from.name); }
  static void Copy(const AssetReference& from, AssetReference& to, const Copies&) { to = from; }
};

}  // namespace engine
