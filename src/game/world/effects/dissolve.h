#pragma once

// Two ways to start eating a surface away. Both lower the "_DissolvePower" of its material, which
// content/shaders/dissolve.glsl shows whole at 0.65 and not at all below 0.

#include <string>

#include "engine/base/values/color.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace engine {
class Shader;
class Texture;
}  // namespace engine

namespace world {

/// A trigger that dissolves what touches it, and then destroys itself.
class DissolveOnCollision : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Fields<DissolveOnCollision>& fields);

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Update() override;
  void ShowOnCollidedObject(float power) const;

  engine::Ref<engine::Shader> dissolveShader;
  engine::Ref<engine::Texture> dissolvePattern;
  engine::Color dissolveEmissionColor;
  float dissolveSpeed = 0.1f;  ///< At 1 it takes about a second.
  bool checkForTag = false;    ///< Takes only the first thing that has `objectTag`.
  std::string objectTag;

  engine::Ref<engine::Node> collidedObject;
  float sliceAmount = 0;
  bool collided = false;
};

/// Dissolves its own renderer from the start of the scene.
class DissolveOnSceneLoad : public engine::Component {
 public:
  static void Describe(engine::Fields<DissolveOnSceneLoad>& fields);

 private:
  void Start() override { dissolve = true; }
  void Update() override;

  float dissolveSpeed = 0.1f;  ///< At 1 it takes about a second.
  float sliceAmount = 0;
  bool dissolve = false;
};

}  // namespace world
