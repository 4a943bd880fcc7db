#pragma once

#include "engine/scene/component.h"

namespace objects {

/// An object's footprint on the level grid: a box that turns with its node, but ignores its scale.
/// It is no physical collider. A footprint of one cell measures 0.9.
class BuildCollider : public engine::Component {
 public:
  static void Describe(engine::Fields<BuildCollider>& fields);
  void Validate(engine::Problems& problems) const override;

  bool IsStatic() const { return isStatic; }
  void SetStatic(bool value) { isStatic = value; }

  engine::Vector3 LocalCenter() const { return center; }
  void SetLocalCenter(engine::Vector3 value) { center = value; }
  engine::Vector3 Center() const { return GetCenter(GetNode().Position(), GetNode().Rotation()); }
  /// Where the centre would be at that pose.
  engine::Vector3 GetCenter(engine::Vector3 position, engine::Quaternion rotation) const {
    return position + rotation * center;
  }

  void SetSize(engine::Vector3 value) { size = value; }
  engine::Vector3 Size() const { return SizeByRotation(GetNode().Rotation()); }
  /// Along the world's axes. Between quarter turns, it blends from one side to the other.
  engine::Vector3 SizeByRotation(engine::Quaternion rotation) const;
  /// Half its diagonal.
  float Radius() const { return glm::length(engine::Flat(Size())) / 2; }

  /// Whether the point lies over the footprint, made larger by `sizeOffset`.
  bool IsContains(engine::Vector3 position, engine::Vector3 sizeOffset) const;

  /// Claims its cells, or logs that one of them is taken.
  void AddOnGrid();
  void RemoveOnGrid();
  /// From now on it takes no part in the grid.
  void ResetAddToGrid() { isStatic = isAddToGrid = false; }

 private:
  void Start() override;
  void OnDestroy() override;

  bool isStatic = false;  ///< Part of the scene: it claims its cells at the start, taken or not.
  bool isAddToGrid = true;
  engine::Vector3 center;
  engine::Vector3 size;
};

}  // namespace objects
