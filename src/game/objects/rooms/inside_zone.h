#pragma once

#include <vector>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace objects {

class InsideRoom;

/// A trigger that fills a room. It tells the room of the player, and objects of the room.
class InsideZone : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Fields<InsideZone>& fields);

  /// The oldest zone that the point lies in, above or below; empty outdoors.
  static engine::Ref<InsideZone> IsInsideOnZone(engine::Vector3 point);

  engine::Ref<InsideRoom> GetInsideRoom() const { return insideRoom; }

 private:
  void OnCreate() override { All.push_back(this); }
  void OnDestroy() override { std::erase(All, engine::Ref<InsideZone>(this)); }
  void OnTriggerEnter(engine::Collider& other) override;

  static inline std::vector<engine::Ref<InsideZone>> All;

  engine::Ref<InsideRoom> insideRoom;
};

}  // namespace objects
