#pragma once

#include <memory>
#include <vector>

#include "engine/base/values/math.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshRenderer;
class Node;
}  // namespace engine

namespace puzzles {

/// Makes the mesh of a piece of garbage wobble like jelly, with bits of debris riding on its
/// surface. Each vertex chases a point a little outside its rest place on a damped spring, so the
/// piece trails behind when it moves and sags under its own weight. Keep such meshes small: every
/// vertex is worked on at each physics step.
class GarbageMesh : public engine::Component {
 public:
  static void Describe(engine::Fields<GarbageMesh>& fields);

  /// Of each spring's motion, what is left after a step.
  static constexpr float kDamping = 0.75f;
  /// Below this, a spring is put on its target.
  static constexpr float kSettled = 0.001f;
  /// The pull of the weight on each vertex, before `vertexesMass` and the share of the vertex.
  static constexpr float kGravity = 10;

  /// One spring: the world point that a vertex is drawn towards.
  struct JellyVertex {
    JellyVertex(int id, engine::Vector3 position) : ID(id), Position(position) {}

    /// One step towards `target`.
    void Snake(engine::Vector3 target);

    int ID = 0;
    engine::Vector3 Position;
    engine::Vector3 Velocity{0};
    engine::Vector3 Force{0};
  };

  /// Keeps a bit of debris on a vertex.
  struct GarbagesVertex {
    /// Slides the debris a step towards `target`, in the piece's space.
    void Move(engine::Vector3 target) const;

    int IDVertex = 0;
    engine::Ref<engine::Node> transform;
  };

  ~GarbageMesh() override;

  /// The shape as last shown, in the piece's space.
  const std::vector<engine::Vector3>& Vertices() const { return vertices; }
  const std::vector<JellyVertex>& Springs() const { return jellyVertices; }
  int DebrisCount() const { return static_cast<int>(garbages.size()); }

  /// Sets the springs up: called before the piece's first frame.
  void GenerateJellyMesh();
  /// One physics step of the springs, and the shown mesh rewritten to them.
  void FixedStep() override;

 private:
  void Start() override;

  float intensity =
      1;  ///< How far the shown vertices follow the springs; 1.25 and up: all the way.
  float vertexesMass = 1;  ///< How heavily it sags.
  float force = 1;         ///< How far each spring's target lies outside its rest place, in units.
  int garbagesMaxCount = 100;                       ///< Copies of the debris made at the start.
  std::vector<engine::Ref<engine::Node>> garbages;  ///< Debris inside it; the copies join them.

  engine::Ref<engine::Mesh> originMesh;     ///< The rest shape.
  std::unique_ptr<engine::Mesh> cloneMesh;  ///< What is shown, rewritten at every step.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::vector<JellyVertex> jellyVertices;
  std::vector<GarbagesVertex> garbagesVertices;
  std::vector<engine::Vector3> vertices;
};

}  // namespace puzzles
