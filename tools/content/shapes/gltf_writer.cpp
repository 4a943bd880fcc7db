/*
 * Writes a ModelData as binary glTF, in memory. Writer fills one tinygltf model whose lists refer
 * to each other by index, and puts the numbers of all meshes and motions into a single buffer.
 * Positions, rotations and colors are converted to glTF's conventions on the way in. Nodes are
 * written before motions and in the model's own order, so an index into the model's nodes is also
 * valid in the file.
 */
#include "tools/content/shapes/gltf_writer.h"

#include <sstream>

#include <tiny_gltf.h>

#include "engine/base/error.h"
#include "engine/models/gltf_space.h"

namespace content {
namespace {

using engine::Vector3;
using engine::Vector4;
using engine::gltf::Mirrored;

// Mirrored is overloaded, so it cannot be handed to a template by name; this and FromRotation each
// pick one overload.
Vector3 FromVector(Vector3 vector) { return Mirrored(vector); }

Vector4 FromRotation(engine::Quaternion rotation) {
  const engine::Quaternion turn = Mirrored(rotation);
  // glTF wants x, y, z, w. Going by the members' names makes this independent of how the
  // quaternion lies in memory.
  return {turn.x, turn.y, turn.z, turn.w};
}

// glTF keeps vertex colors in linear light.
Vector4 FromColor(engine::Color color) { return engine::gltf::ToLinear(color); }

template <glm::length_t N>
std::vector<double> Numbers(glm::vec<N, float> vector) {
  std::vector<double> numbers;
  for (int i = 0; i < N; ++i) numbers.push_back(vector[i]);
  return numbers;
}

// The index stays good because nothing is taken out of these lists while the file is built.
template <class T>
int Push(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

/// The triangles of one part, with only the vertices that they use.
engine::Geometry Extract(const engine::Geometry& whole, std::size_t part) {
  // Vertices are renumbered in order of first use: the indices 5 9 7, 7 9 2 become 0 1 2, 2 1 3,
  // with four vertices. The normals, colors and uvs must have an entry for every position.
  engine::Geometry piece{.parts = {{}}};
  std::unordered_map<std::uint32_t, std::uint32_t> places;
  for (const std::uint32_t index : whole.parts[part]) {
    // The current count is the next free place; for an index already met, try_emplace ignores it
    // and returns the earlier place.
    const auto [place, isNew] = places.try_emplace(index, piece.positions.size());
    piece.parts[0].push_back(place->second);
    if (!isNew) continue;
    piece.positions.push_back(whole.positions[index]);
    piece.normals.push_back(whole.normals[index]);
    piece.colors.push_back(whole.colors[index]);
    piece.uvs.push_back(whole.uvs[index]);
  }
  return piece;
}

// Good for one Write, as its lists are not emptied, and it must not outlive the model it refers
// to.
class Writer {
 public:
  explicit Writer(const engine::ModelData& model) : model(model) {}

  std::string Write() {
    file.asset.version = "2.0";
    file.buffers.emplace_back();
    file.defaultScene = Push(file.scenes, {});
    for (const engine::ModelNode& node : model.nodes) AddNode(node);
    for (const engine::Motion& motion : model.motions) AddMotion(motion);
    // glTF does not allow a buffer of no bytes, which a model without meshes or motions would
    // leave.
    if (file.buffers[0].data.empty()) file.buffers.clear();

    std::ostringstream stream;
    // The two flags ask for no pretty printing and for the binary form.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true)) {
      throw engine::Error("the model cannot be written as glTF");
    }
    return std::move(stream).str();
  }

 private:
  /// Stores `convert` of each item, which is an index, a float or a vector of floats.
  template <class T, class Convert = std::identity>
  int AddAccessor(const std::vector<T>& items, Convert convert = {}) {
    using Element = std::decay_t<std::invoke_result_t<Convert, T>>;
    // Items are appended without gaps. Every element is made of four-byte numbers, so each offset
    // is a multiple of four, as glTF's alignment needs. The new accessor is the last in its list,
    // where callers add its limits.
    std::vector<unsigned char>& buffer = file.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = items.size() * sizeof(Element);
    for (const T& item : items) {
      const Element& element = convert(item);
      const auto* bytes = reinterpret_cast<const unsigned char*>(&element);
      buffer.insert(buffer.end(), bytes, bytes + sizeof element);
    }

    // Looked up by the count of numbers in an element: a Vector3 has 12 bytes, and 12 / 4 - 1 = 2
    // is VEC3.
    constexpr std::array kTypes = {TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3,
                                   TINYGLTF_TYPE_VEC4};
    tinygltf::Accessor accessor;
    accessor.bufferView = Push(file.bufferViews, view);
    accessor.count = items.size();
    // NOLINTNEXTLINE(bugprone-sizeof-expression): Element may be a float itself
    accessor.type = kTypes[sizeof(Element) / sizeof(float) - 1];
    accessor.componentType = std::is_integral_v<Element> ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT
                                                         : TINYGLTF_COMPONENT_TYPE_FLOAT;
    return Push(file.accessors, accessor);
  }

  // Parts that name the same material share one entry, which holds little more than the name.
  int MaterialNamed(const std::string& name) {
    const auto known = std::ranges::find(file.materials, name, &tinygltf::Material::name);
    if (known != file.materials.end()) return static_cast<int>(known - file.materials.begin());
    tinygltf::Material material;
    material.name = name;
    // glTF takes a missing factor as 1, which is fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    return Push(file.materials, material);
  }

  tinygltf::Primitive MakePrimitive(engine::Geometry part, const std::string& material) {
    // Mirroring (1, 1, 1) gives the scale that flips the same axis as FromVector does for nodes.
    // The part is a copy, so the model stays as it was.
    part.Transform(glm::scale(engine::Matrix(1), Mirrored(Vector3(1))));
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialNamed(material);
    primitive.attributes["POSITION"] = AddAccessor(part.positions);
    // glTF requires limits for positions. They have to be set before the next AddAccessor, while
    // this accessor is still the last.
    file.accessors.back().minValues = Numbers(part.ComputeBounds().min);
    file.accessors.back().maxValues = Numbers(part.ComputeBounds().max);
    primitive.attributes["NORMAL"] = AddAccessor(part.normals);
    primitive.attributes["COLOR_0"] = AddAccessor(part.colors, FromColor);
    primitive.attributes["TEXCOORD_0"] = AddAccessor(part.uvs);
    primitive.indices = AddAccessor(part.parts[0]);
    return primitive;
  }

  // A parent must come before its children in the model, since its entry in file.nodes is needed
  // to link them.
  void AddNode(const engine::ModelNode& source) {
    tinygltf::Node node;
    node.name = source.name;
    node.translation = Numbers(FromVector(source.position));
    node.rotation = Numbers(FromRotation(source.rotation));
    // Scale is not converted: mirroring before and after it cancels out.
    node.scale = Numbers(source.scale);

    tinygltf::Mesh mesh;
    for (std::size_t part = 0; part < source.geometry.parts.size(); ++part) {
      // An empty part is left out, but `part` still counts it, so the others keep their own
      // materials.
      if (source.geometry.parts[part].empty()) continue;
      mesh.primitives.push_back(
          MakePrimitive(Extract(source.geometry, part), source.materials[part]));
    }
    // A glTF mesh needs at least one primitive, so a node without triangles gets no mesh.
    if (!mesh.primitives.empty()) node.mesh = Push(file.meshes, mesh);

    const int index = Push(file.nodes, node);
    const bool isRoot = source.parent == engine::ModelNode::kNoParent;
    (isRoot ? file.scenes[0].nodes : file.nodes[source.parent].children).push_back(index);
  }

  template <class T, class Convert = std::identity>
  void AddChannel(const std::string& joint, const char* path, const engine::Keys<T>& keys,
                  Convert convert = {}) {
    // Without a channel the joint keeps the node's own value, which is right for a track with no
    // keys.
    if (keys.IsEmpty()) return;
    tinygltf::AnimationSampler sampler;
    sampler.input = AddAccessor(keys.times);
    // glTF requires limits for key times too. Taking the first and last relies on the times
    // rising.
    file.accessors.back().minValues = {keys.times.front()};
    file.accessors.back().maxValues = {keys.times.back()};
    sampler.output = AddAccessor(keys.values, convert);

    tinygltf::AnimationChannel channel;
    channel.sampler = Push(file.animations.back().samplers, sampler);
    // The position in model.nodes serves as the glTF index. The joint must be one of the model's
    // nodes.
    channel.target_node = static_cast<int>(model.FindNode(joint) - model.nodes.data());
    channel.target_path = path;
    file.animations.back().channels.push_back(channel);
  }

  void AddMotion(const engine::Motion& motion) {
    using tinygltf::Value;
    Value::Array events;
    for (const engine::ClipEvent& event : motion.events) {
      events.emplace_back(Value::Object{{"name", Value(event.name)}, {"time", Value(event.time)}});
    }
    // AddChannel writes to the last animation, so this one must be added before its tracks.
    tinygltf::Animation& animation = file.animations.emplace_back();
    animation.name = motion.name;
    // glTF animations have no fields for looping or events, so these travel as extras.
    animation.extras =
        Value(Value::Object{{"loop", Value(motion.isLooping)}, {"events", Value(events)}});

    for (const engine::JointTrack& track : motion.tracks) {
      AddChannel(track.joint, "translation", track.position, FromVector);
      AddChannel(track.joint, "rotation", track.rotation, FromRotation);
      AddChannel(track.joint, "scale", track.scale);
    }
  }

  const engine::ModelData& model;
  tinygltf::Model file;
};

}  // namespace

std::string WriteGltf(const engine::ModelData& model) { return Writer(model).Write(); }

}  // namespace content
