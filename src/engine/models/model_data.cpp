/*
 * Turns the bytes of a glTF file into a `ModelData`. `Parse` decodes the container, then a
 * `Reader` walks the scene's nodes depth first, and after them the animations, which look up their
 * joints among the names that the nodes were given. Vertex data, indices and keys pass through
 * `Elements`, which checks them against the buffer and widens them to four floats; positions,
 * normals and rotations are then mirrored into the engine's axes. A problem found on the way
 * throws `Error`, so no half-read model comes out.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <cstring>

#include <tiny_gltf.h>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/base/error.h"
#include "engine/models/gltf_space.h"
#include "engine/models/model_data.h"

namespace engine {
namespace {

using gltf::Mirrored;

// The indices come from the file, and tinygltf marks an absent one with -1, so both ends are
// checked. An accessor without a view thus ends in "there is no buffer view -1".
template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view kind) {
  if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", kind, index);
  return list[index];
}

// Copies the bytes out, since they need not be aligned for `T`. A normalized integer is divided by
// the greatest value of its type, so an unsigned byte of 51 becomes 51 / 255 = 0.2.
template <class T>
double Load(const unsigned char* bytes, bool isNormalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return isNormalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double LoadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Load<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return Load<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return Load<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return Load<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return Load<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return Load<std::uint32_t>(bytes, false);
    default:
      throw Error("unknown component type {}", accessor.componentType);
  }
}

Vector3 ToVector(const Vector4& element) { return Mirrored(Vector3(element)); }

Quaternion ToRotation(const Vector4& element) {
  // The file's order is x, y, z, w, but the constructor takes w first.
  return Mirrored(glm::normalize(Quaternion(element.w, element.x, element.y, element.z)));
}

// Numbers that the file leaves out keep their fallback: an empty list gives `fallback` whole, and
// three numbers leave its w.
Vector4 ToElement(const std::vector<double>& numbers, Vector4 fallback) {
  for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) fallback[i] = numbers[i];
  return fallback;
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
  Vector4 position = ToElement(source.translation, {});
  Vector4 rotation = ToElement(source.rotation, {0, 0, 0, 1});
  node.scale = ToElement(source.scale, Vector4(1));
  // A matrix takes the place of the separate position, rotation and scale. It is stored column by
  // column, so number 12 lands in `matrix[3][0]`, the x of the offset.
  if (source.matrix.size() == 16) {
    Matrix matrix;
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = source.matrix[i];
    Quaternion turn;
    Vector3 offset, skew;
    Vector4 perspective;
    glm::decompose(matrix, node.scale, turn, offset, skew, perspective);
    position = Vector4(offset, 0);
    rotation = {turn.x, turn.y, turn.z, turn.w};
  }
  // Mirroring comes last, so that both ways of giving a pose pass through it once. Scale needs
  // none, because flipping an axis twice leaves the size along it as it was.
  node.position = ToVector(position);
  node.rotation = ToRotation(rotation);
}

void ReadExtras(const tinygltf::Value& extras, Motion& motion) {
  if (extras.Has("loop")) motion.isLooping = extras.Get("loop").Get<bool>();
  if (!extras.Has("events")) return;
  const tinygltf::Value& events = extras.Get("events");
  for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
    const tinygltf::Value& event = events.Get(i);
    if (!event.Has("name") || !event.Has("time")) throw Error("an event needs a name and a time");
    motion.events.push_back({event.Get("name").Get<std::string>(),
                             static_cast<float>(event.Get("time").GetNumberAsDouble())});
  }
  // Files may list events in any order. Those at the same time stay in the order of the file.
  std::ranges::stable_sort(motion.events, {}, &ClipEvent::time);
}

tinygltf::Model Parse(std::string_view bytes) {
  tinygltf::TinyGLTF loader;
  // Pictures are not used, and a model never reaches for other files.
  loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int,
                           const unsigned char*, int, void*) { return true; },
                        nullptr);
  loader.SetFsCallbacks({});

  tinygltf::Model file;
  std::string error, warning;
  const auto size = static_cast<unsigned>(bytes.size());
  // Binary files begin with the letters "glTF"; anything else is tried as JSON text.
  const bool isRead =
      bytes.starts_with("glTF")
          ? loader.LoadBinaryFromMemory(&file, &error, &warning,
                                        reinterpret_cast<const unsigned char*>(bytes.data()), size)
          : loader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, "");
  // Only the first line of the loader's report is kept.
  if (!isRead) throw Error("not a glTF file: {}", error.substr(0, error.find('\n')));
  return file;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : file(Parse(bytes)) {}

  ModelData Read() {
    // A file without a default scene has -1 here, and its first scene is used. Nodes outside the
    // chosen scene are not read.
    for (const int root : At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) {
      ReadNode(root, ModelNode::kNoParent, 0);
    }
    for (const tinygltf::Animation& animation : file.animations) ReadMotion(animation);
    // The result is moved out, so a reader serves for one call.
    return std::move(model);
  }

 private:
  // Bounds the recursion of `ReadNode`, so that a long chain of nodes cannot exhaust the stack.
  static constexpr int kMaxDepth = 64;

  /// Every element of an accessor, with (0, 0, 0, 1) where it has fewer than four numbers.
  std::vector<Vector4> Elements(int index) const {
    const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
    if (accessor.sparse.isSparse) throw Error("sparse accessors are not supported");
    const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer, "buffer").data;
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    // Four numbers are the most that an element can hold here, which rules out 3x3 and 4x4
    // matrices.
    if (width < 1 || width > 4 || stride < 1) throw Error("accessor {} has a wrong type", index);

    // In doubles, which no size in a hostile file can overflow.
    const double end = 1.0 * view.byteOffset + accessor.byteOffset +
                       (accessor.count - 1.0) * stride + width * numberSize;
    // The last element needs room for its own numbers only, not for a full stride: three elements
    // of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes.
    if (end > buffer.size()) throw Error("accessor {} runs past its buffer", index);

    // This comes after the check against the buffer, so a false count throws before it can ask for
    // a huge allocation. The w of 1 makes colours without alpha opaque.
    std::vector<Vector4> elements(accessor.count, Vector4(0, 0, 0, 1));
    std::size_t offset = view.byteOffset + accessor.byteOffset;
    for (Vector4& element : elements) {
      for (int i = 0; i < width; ++i) {
        element[i] = LoadNumber(&buffer[offset + i * numberSize], accessor);
        if (!std::isfinite(element[i])) throw Error("accessor {} is not finite", index);
      }
      offset += stride;
    }
    return elements;
  }

  // An attribute that the primitive lacks gives an empty list, which callers can tell from a
  // broken accessor, as that throws.
  std::vector<Vector4> Attribute(const tinygltf::Primitive& primitive, const char* name) const {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<Vector4>() : Elements(found->second);
  }

  Geometry::Indices ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertices) const {
    Geometry::Indices indices;
    // Without indices, each three vertices in a row form a triangle.
    if (primitive.indices < 0) {
      for (std::uint32_t i = 0; i < vertices; ++i) indices.push_back(i);
    } else {
      for (const Vector4& index : Elements(primitive.indices)) indices.push_back(ToInt(index.x));
    }
    // Mirroring X turns triangles inside out, so their winding is reversed to match: 0, 1, 2
    // becomes 0, 2, 1. The bound skips an unfinished triangle at the end.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
      std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  void ReadPart(const tinygltf::Primitive& primitive, ModelNode& node) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only triangles are supported");
    // A primitive without a material gets a default one, with a white tint and an empty name.
    const tinygltf::Material material = primitive.material < 0
                                            ? tinygltf::Material()
                                            : At(file.materials, primitive.material, "material");
    const Vector4 tint = ToElement(material.pbrMetallicRoughness.baseColorFactor, Vector4(1));

    Geometry part;
    for (const Vector4& e : Attribute(primitive, "POSITION")) part.positions.push_back(ToVector(e));
    for (const Vector4& e : Attribute(primitive, "NORMAL")) part.normals.push_back(ToVector(e));
    for (const Vector4& e : Attribute(primitive, "TEXCOORD_0")) part.uvs.emplace_back(e);
    std::vector<Vector4> colors = Attribute(primitive, "COLOR_0");
    // White lets the tint through unchanged where the primitive has no colours of its own.
    if (colors.empty()) colors.assign(part.positions.size(), Vector4(1));
    // The tint is multiplied in while both are linear, before the conversion: 0.5 times 0.5 must
    // give 0.25 of the light.
    for (const Vector4& color : colors) part.colors.push_back(gltf::FromLinear(color * tint));
    part.parts = {ReadIndices(primitive, part.positions.size())};

    // The count of materials so far is this part's number, so it has to be taken before the name
    // is added. That keeps `materials` in step with the parts.
    node.geometry.Append(part, Matrix(1), static_cast<int>(node.materials.size()));
    node.materials.push_back(material.name);
  }

  void ReadNode(int index, int parent, int depth) {
    const tinygltf::Node& source = At(file.nodes, index, "node");
    // A node met twice has two parents or lies on a cycle; either would break the rule of one
    // parent per node.
    if (names.contains(index) || depth > kMaxDepth) throw Error("the nodes do not form a tree");

    // Tracks refer to joints by name, so a repeated name gets the node's index: a second "Sails"
    // at index 7 becomes "Sails_7".
    ModelNode node{.name = source.name.empty() ? "Node" : source.name, .parent = parent};
    while (model.FindNode(node.name)) node.name += fmt::format("_{}", index);
    // Recorded before the children are read, so that a child that leads back here is caught.
    names[index] = node.name;
    ReadPose(source, node);
    if (source.mesh >= 0) {
      for (const auto& part : At(file.meshes, source.mesh, "mesh").primitives) ReadPart(part, node);
    }

    // The node is stored before its children, which keeps parents first. They get its index and
    // not a pointer, because the list moves as it grows.
    const int self = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
    for (const int child : source.children) ReadNode(child, self, depth + 1);
  }

  /// A step becomes two keys at one time, and cubic curves become straight lines between their
  /// keys.
  template <class T, class Convert>
  void ReadKeys(const tinygltf::AnimationSampler& sampler, Keys<T>& keys, Convert convert) const {
    const std::vector<Vector4> times = Elements(sampler.input);
    const std::vector<Vector4> values = Elements(sampler.output);
    // A cubic key has three values: the tangent in, the value itself and the tangent out.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (values.size() != times.size() * valuesPerKey) throw Error("keys and times do not pair up");

    // A later channel for the same joint and path replaces the earlier one.
    keys = {};
    for (std::size_t i = 0; i < times.size(); ++i) {
      if (i > 0 && times[i].x < times[i - 1].x) throw Error("the times of keys must rise");
      // Holding the old value up to the new time makes the jump: a at 0 and b at 1 become a, a, b
      // at 0, 1, 1.
      if (i > 0 && sampler.interpolation == "STEP") {
        keys.times.push_back(times[i].x);
        keys.values.push_back(keys.values.back());
      }
      keys.times.push_back(times[i].x);
      // Picks the middle of three values for cubic curves, 3 / 2 = 1, and the only one otherwise,
      // 1 / 2 = 0.
      keys.values.push_back(convert(values[i * valuesPerKey + valuesPerKey / 2]));
    }
  }

  void ReadMotion(const tinygltf::Animation& animation) {
    Motion& motion = model.motions.emplace_back();
    // The new motion is already counted, so unnamed clips start at "Clip1".
    motion.name =
        animation.name.empty() ? fmt::format("Clip{}", model.motions.size()) : animation.name;
    ReadExtras(animation.extras, motion);

    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const auto joint = names.find(channel.target_node);
      // The target may be absent or outside the scene that was read; there is nothing to move
      // then.
      if (joint == names.end()) continue;
      // Channels of one joint share a track, whichever order they come in.
      auto track = std::ranges::find(motion.tracks, joint->second, &JointTrack::joint);
      if (track == motion.tracks.end()) track = motion.tracks.insert(track, {joint->second});

      const auto& sampler = At(animation.samplers, channel.sampler, "sampler");
      if (channel.target_path == "translation") ReadKeys(sampler, track->position, ToVector);
      if (channel.target_path == "rotation") ReadKeys(sampler, track->rotation, ToRotation);
      if (channel.target_path == "scale") {
        ReadKeys(sampler, track->scale, [](const Vector4& element) { return Vector3(element); });
      }
      // The clip lasts until the latest key of its channels, including those whose path is not one
      // of the three above.
      for (const Vector4& time : Elements(sampler.input)) {
        motion.length = std::max(motion.length, time.x);
      }
    }
  }

  const tinygltf::Model file;
  ModelData model;
  std::map<int, std::string> names;  ///< Of the file's nodes that have been read.
};

}  // namespace

// The pointer leads into `nodes`, so it goes stale when that list changes.
const ModelNode* ModelData::FindNode(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &ModelNode::name);
  return found == nodes.end() ? nullptr : &*found;
}

// Names of motions are not made unique; the first match wins.
const Motion* ModelData::FindMotion(std::string_view name) const {
  const auto found = std::ranges::find(motions, name, &Motion::name);
  return found == motions.end() ? nullptr : &*found;
}

ModelData ReadGltf(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace engine
