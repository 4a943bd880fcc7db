// Brings models into the packs, whether the shape kit or another tool has made them.

#include "engine/base/error.h"
#include "tools/content/shapes/gltf_writer.h"
#include "tools/content/shapes/shape_model.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using engine::ModelData;
using engine::ModelNode;
using engine::Value;

template <class... Floats>
Value Numbers(Floats... numbers) {
  return Value::List{static_cast<double>(numbers)...};
}

/// "models/trees/young_oak" gives "YoungOak".
std::string NodeNameOf(const std::string& asset) {
  std::string name;
  bool startsWord = true;
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is used. The
  // letter is unsigned because toupper is undefined for negative values.
  for (const unsigned char letter : asset.substr(asset.rfind('/') + 1)) {
    if (letter != '_') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    startsWord = letter == '_';
  }
  return name;
}

/// Adds one model's file, meshes, clips and template to a job.
class Publisher {
 public:
  Publisher(Job& job, bool castsShadows) : job(job), castsShadows(castsShadows) {}

  void Publish(std::string_view bytes) {
    // The model must be read first, as the other methods work on it. Shapes from the kit pass
    // through here as bytes too, so both kinds of model are treated alike.
    model = engine::ReadGltf(bytes);
    const std::string file = job.Name() + ".glb";
    job.AddFile(file, bytes);
    job.AddAsset(job.Name(), Value::Members{{"$type", "Model"}, {"file", file}});
    for (const engine::Motion& motion : model.motions) {
      job.AddAsset(
          job.Name() + "/clips/" + motion.name,
          Value::Members{{"$type", "Clip"}, {"model", job.Name()}, {"animation", motion.name}});
    }

    // Building the tree also adds the mesh assets. A plain root becomes the template's root
    // itself; otherwise a new node holds all the roots.
    Value root =
        HasPlainRoot() ? Tree(0) : Value::Members{{"children", Children(ModelNode::kNoParent)}};
    // The template's root goes by the asset's name, whatever the model calls it.
    root.Set("name", NodeNameOf(job.Name()));
    job.AddAsset(job.Name() + "/nodes", root);
  }

 private:
  /// Whether the model's one root stays at the origin, so that a scene is free to place it.
  bool HasPlainRoot() const {
    if (std::ranges::count(model.nodes, ModelNode::kNoParent, &ModelNode::parent) != 1)
      return false;
    // Taking the first node for the root relies on parents coming before their children, as does
    // Tree(0) in Publish.
    const ModelNode& root = model.nodes.front();
    for (const engine::Motion& motion : model.motions) {
      if (std::ranges::count(motion.tracks, root.name, &engine::JointTrack::joint) > 0)
        return false;
    }
    return root.position == engine::Vector3() && root.rotation == engine::Quaternion() &&
           root.scale == engine::Vector3(1);
  }

  // Works together with Tree, each calling the other down to the leaves; kNoParent as the parent
  // gives the roots.
  Value Children(int parent) {
    Value::List children;
    for (int index = 0; index < std::ssize(model.nodes); ++index) {
      if (model.nodes[index].parent == parent) children.push_back(Tree(index));
    }
    return children;
  }

  // A node without materials counts as having no mesh, and gets neither a renderer nor a mesh
  // asset.
  Value Tree(int index) {
    const ModelNode& node = model.nodes[index];
    const engine::Vector3 angles = engine::EulerAngles(node.rotation);
    return Value::Members{
        {"name", node.name},
        {"position", Numbers(node.position.x, node.position.y, node.position.z)},
        {"rotation", Numbers(angles.x, angles.y, angles.z)},
        {"scale", Numbers(node.scale.x, node.scale.y, node.scale.z)},
        {"components", node.materials.empty() ? Value::List() : Value::List{AddRenderer(node)}},
        {"children", Children(index)}};
  }

  // Adds an asset as well as returning a value, so it should run once for each node. A node
  // "Wheel" of "models/cart" gives the mesh "models/cart/Wheel".
  Value AddRenderer(const ModelNode& node) {
    const std::string mesh = job.Name() + "/" + node.name;
    job.AddAsset(mesh,
                 Value::Members{{"$type", "Mesh"}, {"model", job.Name()}, {"node", node.name}});
    Value::List materials;
    // The order of the names is kept, and a nameless material becomes the usual one.
    for (const std::string& name : node.materials) {
      materials.emplace_back("materials/" + (name.empty() ? std::string(kUsualMaterial) : name));
    }
    return Value::Members{{"$type", "MeshRenderer"},
                          {"mesh", mesh},
                          {"materials", materials},
                          {"castsShadows", castsShadows}};
  }

  Job& job;
  bool castsShadows;
  ModelData model;
};

void ImportGltf(Job& job, const std::string& path) {
  // The bytes are a temporary that lasts until Publish returns, which is long enough for its
  // string_view.
  Publisher(job, true).Publish(job.ReadSource(path));
}

// Only generated models can choose whether to cast shadows; imported ones always do.
void GenerateShapeModel(Job& job, const Value& recipe) {
  Publisher(job, recipe["castsShadows"].AsBool())
      .Publish(WriteGltf(BuildShapeModel(recipe["model"])));
}

}  // namespace

CONTENT_IMPORTER(".glb", ImportGltf);
CONTENT_IMPORTER(".gltf", ImportGltf);
CONTENT_GENERATOR("ShapeModel", GenerateShapeModel);

}  // namespace content
