#pragma once

#include <memory>
#include <variant>

#include "engine/scene/component.h"

namespace engine {

class Body;
class Mesh;

namespace detail {
struct Volume;
}

// What a collider is in world units, around its centre and along its node's axes.

struct BoxShape {
  Vector3 halfSize;

  bool operator==(const BoxShape&) const = default;
};

/// All that lies within `radius` of a stretch of the Y axis. A sphere's stretch has no length.
struct RoundShape {
  float radius = 0;
  float halfSpine = 0;

  bool operator==(const RoundShape&) const = default;
};

struct MeshShape {
  Ref<Mesh> mesh;
  int version = 0;  ///< Of the mesh.
  Vector3 scale;

  bool operator==(const MeshShape&) const = default;
};

using ColliderShape = std::variant<BoxShape, RoundShape, MeshShape>;

/// A volume that follows its node, and that casts can find. A solid one stops movers and dynamic
/// bodies; a trigger only reports to `TriggerListener`s. One that stands still costs nothing.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);

  /// In the node's space.
  Vector3 Center() const { return center; }
  void SetCenter(Vector3 value);

  /// The body on this node or the nearest above it, if any.
  Ref<Body> AttachedBody() const;

  /// Whether it is part of the fixed scenery: solid, and neither a mover nor part of a body.
  bool IsScenery() const;
  virtual bool IsMover() const { return false; }

  // These also work while the collider is off, and on a template.
  virtual ColliderShape Shape() const = 0;
  Vector3 WorldCenter() const { return GetNode().ToWorld(center); }
  Bounds WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// To be called when anything that `Shape` depends on has changed.
  void MarkChanged();

  /// The node's world scale without its signs.
  Vector3 Stretch() const { return glm::abs(GetNode().WorldScale()); }

 private:
  friend class Body;

  void OnMoved() override { MarkChanged(); }

  Vector3 center;
  bool isTrigger = false;
  std::unique_ptr<detail::Volume> volume;  ///< What the simulation knows of it, while it is on.
};

}  // namespace engine
