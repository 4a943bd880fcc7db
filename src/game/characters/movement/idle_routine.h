#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace characters {

class NPCController;

/// A character's short routine about its home: while it stands idle, out of conversation, neither
/// following nor riding, and with no order of anyone else's under way, it strolls from one spot to
/// the next, pauses there, and now and then talks to itself or waves. It stops for a player who
/// comes up to it, and writes nothing into the save. Home is the character's authored place in the
/// location, or where it first stands idle when an order has taken it far from there.
class IdleRoutine : public engine::Component {
 public:
  static void Describe(engine::Fields<IdleRoutine>& fields);

  /// A place to stroll to.
  struct Spot {
    static void Describe(engine::Fields<Spot>& fields);

    engine::Vector3 offset;  ///< From home, in the world's axes.
    float yaw = 0;           ///< Degrees; where to face there.
  };

 private:
  void Start() override;
  engine::Routine Stroll();
  engine::Routine Gesture();
  bool IsIdle() const;
  bool IsPlayerNear() const;
  engine::Vector3 FindHome() const;
  void OnChangeState();

  std::vector<Spot> spots;
  float pauseMin = 4;           ///< Seconds at each spot,
  float pauseMax = 9;           ///< at random between these.
  float gestureChance = 0.35f;  ///< That it talks or waves at a spot, from 0 to 1.
  float talkTime = 2.5f;        ///< Seconds that it talks for.

  engine::Ref<NPCController> controller;
  bool isIssuing = false;      ///< Its own order is being given.
  bool isStrolling = false;    ///< Its own walk is under way.
  bool isInterrupted = false;  ///< Someone else has given an order since its own.
};

}  // namespace characters
