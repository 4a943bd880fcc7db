/*
 * Checks that a robot placed as an interactive object starts its conversation when the player uses
 * it, ignores an empty user, and does not start again while it is talking. The guard fixture
 * supplies the "Caught" conversation and the player.
 */
#include "game/characters/robots/robot_npc.h"

#include "engine/dialogue/dialogue.h"
#include "tests/game/characters/robots/guard_test.h"

namespace characters::robots {
namespace {

class TalkingRobot : public tests::GuardTest {};

TEST_F(TalkingRobot, TalksWhenUsedAndOnlyOnceAtATime) {
  Enter(R"({"name": "GateRobot", "components": [
      {"$type": "RobotNPC", "objectKey": "STATIC_SCENE", "globalID": "STATIC_SCENE_60"},
      {"$type": "ConversationTrigger", "title": "Caught"}, {"$type": "ConversationEvents"}]})");
  const engine::Ref<RobotNPC> robot = objects::InteractiveObject::AllOf<RobotNPC>().at(0);
  EXPECT_TRUE(robot->IsCanInteract()) << "placed with its global id, it is usable";

  int starts = 0;
  engine::GetDialogue().onConversationStart.Add(robot.Get(),
                                                [&](engine::Ref<engine::Node>) { ++starts; });
  robot->OnInteractive({});
  EXPECT_EQ(starts, 0) << "nobody in particular";
  robot->OnInteractive(Player());
  EXPECT_TRUE(robot->IsDialogue());
  // The first conversation is still running here, so this second use has to leave the counter at
  // 1.
  robot->OnInteractive(Player());
  EXPECT_EQ(starts, 1);

  engine::GetDialogue().Conversation().End();
  EXPECT_FALSE(robot->IsDialogue());
  robot->Remove();
  EXPECT_TRUE(objects::InteractiveObject::Find("STATIC_SCENE_60")) << "it keeps nothing to remove";
}

}  // namespace
}  // namespace characters::robots
