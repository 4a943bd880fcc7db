#pragma once

// The kinds of collider. Their measures are in the node's space, and grow with its scale.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vector3 Size() const { return size; }
  void SetSize(Vector3 value);

  ColliderShape Shape() const override;

 private:
  Vector3 size{1};
};

/// Stays round: it takes the largest of the node's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float Radius() const { return radius; }
  void SetRadius(float value);

  ColliderShape Shape() const override;

 private:
  float radius = 0.5f;
};

/// Lies along the node's Y axis.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Fields<CapsuleCollider>& fields);

  float Radius() const { return radius; }
  void SetRadius(float value);

  /// From tip to tip.
  float Height() const { return height; }
  void SetHeight(float value);

  ColliderShape Shape() const override;

 private:
  float radius = 0.5f;
  float height = 2;
};

/// The triangles of a mesh, solid from both sides. As a trigger, or on a dynamic body, it is the
/// mesh's convex hull instead.
class MeshCollider : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& fields);

  Ref<Mesh> GetMesh() const { return mesh; }
  /// Set a mesh again after rewriting it. Without one the collider touches nothing.
  void SetMesh(Ref<Mesh> value);

  ColliderShape Shape() const override;

 private:
  Ref<Mesh> mesh;
};

}  // namespace engine
