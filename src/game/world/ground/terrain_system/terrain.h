#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace world::terrain_system {

class TerrainData;

/// Holds a terrain's data, and tints a piece of the world from clean to dirty.
class Terrain : public engine::Component {
 public:
  static void Describe(engine::Fields<Terrain>& fields);

  engine::Ref<TerrainData> Data() const { return data; }

  /// `value` is the pollution, from 0 to 1.
  void UpdateDirt(float value);
  void UpdateWorldMaterials(engine::Color color);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void FindRenderers();
  void FindMaterails();

  engine::Ref<TerrainData> data;
  std::vector<engine::Ref<engine::MeshRenderer>> worldRenderers;
  /// The opaque renderers on and below these join `worldRenderers` at creation.
  std::vector<engine::Ref<engine::Node>> worldRoots;
  std::vector<engine::Ref<engine::Material>> worldMaterials;
};

}  // namespace world::terrain_system
