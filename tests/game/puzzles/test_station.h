#pragma once

#include <optional>
#include <string_view>

#include "game/puzzles/puzzle_object.h"

namespace puzzles {

/// A station whose puzzle is solved or left by the test.
class TestStation : public PuzzleObject {
 public:
  static void Describe(engine::Fields<TestStation>& fields);

  /// What quests are told, in place of the solve, as a kind may tell more.
  std::optional<bool> solvedForQuests;
  bool IsSolvedForQuests() const override {
    return solvedForQuests.value_or(PuzzleObject::IsSolvedForQuests());
  }

 protected:
  void OnUpdateInvenory(core::Slot& /*slot*/) override {}
};

/// A station at x = 4 of a scene, `STATIC_SCENE_10`, with its camera and the spot in front.
inline constexpr std::string_view kTestStation = R"({"name": "Station", "position": [4, 0, 0],
    "components": [{"$type": "TestStation", "objectKey": "STATIC_SCENE", "globalID": "STATIC_SCENE_10",
      "actionSprite": "icons/actions/talk", "cameraFov": 40,
      "cameraPoint": {"$ref": "Camera"}, "playerMovePoint": {"$ref": "Spot"}},
      {"$type": "BoxCollider", "isTrigger": true}],
    "children": [{"name": "Camera", "position": [0, 1.5, -1.2]}, {"name": "Spot", "position": [0, 0, -1.2]}]})";

}  // namespace puzzles
