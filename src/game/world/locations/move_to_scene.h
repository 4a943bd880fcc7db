/*
 * An exit that works by touch, and that lists itself in SceneTransition::ALL for as long as it
 * exists, so that a search for the way to a location can find it.
 */
#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "game/world/locations/scene_transition.h"

namespace world {

/// An exit that the player walks into.
class MoveToScene : public engine::Component, public IMoveToScene, public engine::TriggerListener {
 public:
  static void Describe(engine::Fields<MoveToScene>& fields);

  engine::Ref<engine::Node> Transform() const override { return &GetNode(); }
  engine::Ref<LocationData> NextLocation() const override { return nextLocation; }

 private:
  void OnCreate() override { SceneTransition::ALL.push_back(this); }
  // Without this the shared list would keep an entry for a destroyed exit.
  void OnDestroy() override { std::erase(SceneTransition::ALL, engine::Ref<IMoveToScene>(this)); }
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<LocationData> nextLocation;
};

}  // namespace world
