/*
 * Keeps shader values in a map keyed by numbers that a program-wide table hands out for names.
 * Values go in through `Set` or `AssignVectors`, which both void the cached hash, and `Hash` works
 * it out again on demand.
 */
#include "engine/render/materials/shader_properties.h"

#include <deque>

#include "engine/render/hash.h"

namespace engine {
namespace {

struct PropertyNames {
  // A deque, since the keys of `indices` are views into these strings: growing at the end leaves
  // them in place, where a vector could move them.
  std::deque<std::string> names;
  std::unordered_map<std::string_view, int> indices;
};

PropertyNames& Known() {
  // Made at the first call, so that ids which are statics in other source files can be built in
  // whatever order those are initialised.
  static PropertyNames known;
  return known;
}

template <class T>
std::size_t HashProperty(const T& value) {
  return HashOf(value);
}

template <class T>
std::size_t HashProperty(const Ref<T>& reference) {
  return HashOf(reference.GetIdentity());
}

std::size_t HashProperty(const std::vector<Vector4>& list) {
  std::size_t hash = 0;
  for (const Vector4& vector : list) hash = HashOf(hash, vector);
  return hash;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& [names, indices] = Known();
  if (!indices.contains(name)) {
    // Taken before the name is added, since the arguments below have no fixed order of evaluation.
    // The first name gets 0, the next new one 1.
    const int next = static_cast<int>(names.size());
    indices.emplace(names.emplace_back(name), next);
  }
  index = indices.at(name);
}

const std::string& PropertyId::Name() const { return Known().names[index]; }

void ShaderProperties::SetTextureOffset(PropertyId texture, Vector2 offset) {
  SetVector(texture.Name() + "Offset", offset);
}

template <class T>
T ShaderProperties::Get(PropertyId id) const {
  // Null both for an id that is not set and for one that holds another type, so a texture read as
  // a vector gives zero.
  const T* value = std::get_if<T>(Find(id));
  return value ? *value : T{};
}

Vector4 ShaderProperties::GetVector(PropertyId id) const { return Get<Vector4>(id); }

Color ShaderProperties::GetColor(PropertyId id) const {
  const Vector4 value = GetVector(id);
  return {value.x, value.y, value.z, value.w};
}

Ref<Texture> ShaderProperties::GetTexture(PropertyId id) const { return Get<Ref<Texture>>(id); }

Ref<ComputeBuffer> ShaderProperties::GetBuffer(PropertyId id) const {
  return Get<Ref<ComputeBuffer>>(id);
}

const ShaderProperties::Property* ShaderProperties::Find(PropertyId id) const {
  const auto found = properties.find(id);
  return found == properties.end() ? nullptr : &found->second;
}

void ShaderProperties::AssignVectors(PropertyId id, std::span<const Vector4> values) {
  const auto found = properties.find(id);
  auto* list =
      found == properties.end() ? nullptr : std::get_if<std::vector<Vector4>>(&found->second);
  if (!list) return Set(id, std::vector(values.begin(), values.end()));
  // `values` must not point into this same list, which is overwritten here.
  list->assign(values.begin(), values.end());
  hash = 0;
}

void ShaderProperties::Set(PropertyId id, Property value) {
  properties.insert_or_assign(id, std::move(value));
  hash = 0;
}

std::size_t ShaderProperties::Hash() const {
  if (hash != 0) return hash;
  // The map is sorted by id, so the order in which values were set makes no difference.
  for (const auto& [id, property] : properties) {
    hash = HashOf(hash, id, std::visit([](const auto& v) { return HashProperty(v); }, property));
  }
  return hash;
}

}  // namespace engine
