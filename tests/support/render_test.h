#pragma once

#include <GLES3/gl31.h>

#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/models/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node_reader.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace tests {

inline constexpr engine::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

inline engine::Vector3 Rgb(engine::Color color) { return {color.r, color.g, color.b}; }

inline auto Shows(engine::Color color) { return IsNear(Rgb(color), 0.06f); }

/// A window, the shipped shaders, and a camera that looks straight down on the origin from 10 above
/// it, against black. "square" is a white mesh of 2 by 2 that faces up.
class RenderTest : public WorldTest {
 protected:
  RenderTest() {
    UseOffscreenWindow();
    engine::MountContent();
    square = engine::GetSystem<engine::Assets>().Add(
        "square", std::make_unique<engine::Mesh>(engine::Geometry{
                      .positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                      .parts = {{0, 1, 2, 0, 2, 3}}}));
    camera = Place(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": [
                         {"$type": "Camera", "backgroundColor": "#000000"}]})")
                 ->Get<engine::Camera>();
  }

  /// As `Spawn`, but it may name assets.
  static engine::Ref<engine::Node> Place(std::string_view json) {
    const engine::Value document = engine::Value::Parse(json);
    engine::NodeReader reader(document);
    reader.ReadFields(engine::GetSystem<engine::Assets>());
    return reader.TakeRoot()->Instantiate();
  }

  engine::Ref<engine::MeshRenderer> AddSquare(engine::Vector3 position, engine::Color color,
                                              std::string_view material = "materials/unlit") {
    const auto mesh = engine::Node::Create("Square")->Add<engine::MeshRenderer>();
    mesh->GetNode().SetPosition(position);
    mesh->SetMesh(square);
    mesh->SetMaterial(engine::LoadAsset<engine::Material>(material));
    mesh->OwnMaterial().SetColor("_Color", color);
    return mesh;
  }

  static engine::Renderer& Renderer() { return engine::GetSystem<engine::Renderer>(); }

  void Draw() {
    Step();
    Renderer().DrawFrame();
    picture = Renderer().ReadPixels();
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
  }

  /// The colour that the last `Draw` left at a point of the screen,
  engine::Vector3 OnScreen(engine::Vector2 point) const {
    const engine::Vector2Int pixel = point * (picture.size.y / 1080.0f);
    return Rgb(picture.At(pixel.x, pixel.y).ToColor());
  }
  /// or of the world.
  engine::Vector3 At(engine::Vector3 point) const {
    return OnScreen(camera->WorldToScreenPoint(point));
  }

  engine::Ref<engine::Mesh> square;
  engine::Ref<engine::Camera> camera;
  engine::Image picture;
};

}  // namespace tests
