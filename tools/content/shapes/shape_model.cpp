#include "tools/content/shapes/shape_model.h"

#include "tools/content/recipe.h"
#include "tools/content/shapes/keyed_clip.h"
#include "tools/content/shapes/occlusion.h"
#include "tools/content/shapes/shading.h"

namespace content {
namespace {

using engine::ModelNode;

/// Its shader bends each vertex in the wind by the first texture coordinate.
constexpr std::string_view kSwayingMaterial = "foliage";
/// It shines by itself, so nothing shades it.
constexpr std::string_view kGlowingMaterial = "glow";

struct Description {
  static void Describe(engine::Fields<Description>& fields) {
    fields.Required("body", &Description::body);
    fields.Optional("clips", &Description::clips);
    fields.Optional("occlusion", &Description::occlusion);
    fields.Optional("floor", &Description::floor);
    fields.Optional("sway", &Description::sway);
  }

  std::unique_ptr<Shape> body;
  std::vector<KeyedClip> clips;
  float occlusion = 1;
  bool floor = true;
  float sway = 1;  ///< How freely the top of the model moves in the wind.
};

class Builder {
 public:
  explicit Builder(const Description& description) : description(description) {}

  engine::ModelData Run() {
    model.nodes.push_back({.name = "Body"});
    toModel.emplace_back(1);
    Add(*description.body, 0, Matrix(1), {});
    Finish();
    for (const KeyedClip& clip : description.clips) model.motions.push_back(clip.Bake(model));
    return std::move(model);
  }

 private:
  /// The triangles of one shape, in the space of its node.
  struct Piece {
    int node = 0;
    std::string material;
    engine::Geometry geometry;
  };

  void Add(const Shape& shape, int node, Matrix matrix, const Paint& outer) {
    const Paint paint = shape.paint.Over(outer);
    matrix *= shape.Placement();
    if (const auto* group = dynamic_cast<const ShapeGroup*>(&shape)) {
      if (!group->name.empty()) node = AddJoint(group->name, node, matrix);
      for (const auto& child : group->shapes) Add(*child, node, matrix, paint);
      return;
    }

    Surface surface = shape.Build();
    const float lift = shape.stands ? -surface.ComputeBounds().min.y : 0;
    for (Vector3& point : surface.points) {
      const Vector3 key = point + shape.at;
      point += shape.rough * Vector3(HashAt(key, shape.seed), HashAt(key, shape.seed + 1),
                                     HashAt(key, shape.seed + 2));
      point.y += lift;
    }
    surface.Transform(matrix);
    pieces.push_back(
        {node, paint.material.value_or(std::string(kUsualMaterial)), Shade(surface, paint)});
  }

  /// The joint takes the position and the turn out of `matrix`. Scale and mirroring stay in it, for
  /// the shapes, so that no node is ever scaled at rest.
  int AddJoint(const std::string& name, int parent, Matrix& matrix) {
    if (model.FindNode(name)) throw engine::Error("there are two joints named \"{}\"", name);
    const ModelNode joint{.name = name,
                          .parent = parent,
                          .position = matrix[3],
                          .rotation = engine::LookRotation(matrix[2], matrix[1])};
    const Matrix pose = glm::translate(Matrix(1), joint.position) * glm::mat4_cast(joint.rotation);
    matrix = glm::inverse(pose) * matrix;
    toModel.push_back(toModel[parent] * pose);
    model.nodes.push_back(joint);
    return static_cast<int>(model.nodes.size()) - 1;
  }

  /// Shades the pieces by one another, and joins them into one part for each node and material.
  void Finish() {
    engine::Geometry whole;
    for (const Piece& piece : pieces) whole.Append(piece.geometry, toModel[piece.node]);
    const Occlusion occlusion(whole, description.floor);
    const float height = whole.ComputeBounds().max.y;

    for (Piece& piece : pieces) {
      if (description.occlusion > 0 && piece.material != kGlowingMaterial) {
        occlusion.Darken(piece.geometry, toModel[piece.node], description.occlusion);
      }
      if (piece.material == kSwayingMaterial) WeighForWind(piece, height);

      ModelNode& node = model.nodes[piece.node];
      const auto part = std::ranges::find(node.materials, piece.material) - node.materials.begin();
      if (part == std::ssize(node.materials)) node.materials.push_back(piece.material);
      node.geometry.Append(piece.geometry, Matrix(1), static_cast<int>(part));
    }
  }

  void WeighForWind(Piece& piece, float height) const {
    for (std::size_t i = 0; i < piece.geometry.positions.size(); ++i) {
      const Vector3 place = toModel[piece.node] * engine::Vector4(piece.geometry.positions[i], 1);
      piece.geometry.uvs[i].x = description.sway * engine::InverseLerp(0, height, place.y);
    }
  }

  const Description& description;
  engine::ModelData model;
  std::vector<Matrix> toModel;  ///< For each node.
  std::vector<Piece> pieces;
};

}  // namespace

engine::ModelData BuildShapeModel(const engine::Value& description) {
  return Builder(ReadRecipe<Description>(description)).Run();
}

}  // namespace content
