#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/render/roster.h"

namespace engine {

class Mesh;
struct MeshDraw;

/// While enabled, draws a line around the visible parts of the meshes on and below its node.
class Outline : public Rostered<Outline> {
 public:
  static void Describe(Fields<Outline>& fields);

  Outline();
  ~Outline() override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Width() const { return width; }  ///< In units of screen space.
  void SetWidth(float value) { width = value; }

  /// For the renderer: the meshes on those layers, in a form that can swell without cracking.
  std::vector<MeshDraw> Hulls(LayerMask layers);

 private:
  struct Hull {
    std::unique_ptr<Mesh> mesh;
    int version = 0;
  };

  void OnDisable() override;
  const Mesh& HullOf(const Mesh& mesh);

  Color color;
  float width = 4;
  std::map<Identity, Hull> hulls;
};

}  // namespace engine
