/*
 * Tests the spawned player's movement, camera and gear in a bare world with a floor. Input comes
 * in through InputManager, PlayerInput or raw keys, and camera changes go out as events on the
 * bus. The tests then step frames and measure where the body and the main camera end up. Several
 * camera tests check frame by frame, because a jump or a glimpse through an obstacle would be gone
 * by the time the camera settles.
 */
#include "engine/physics/layers.h"
#include "engine/platform/window/input.h"
#include "engine/render/camera.h"
#include "game/core/event_bus.h"
#include "game/player/gear/board_controller.h"
#include "game/player/gear/crouch_zone.h"
#include "game/player/gear/hand_controller.h"
#include "game/player/gear/weapon_object.h"
#include "game/player/input/input_manager.h"
#include "game/player/input/player_input.h"
#include "game/player/player_data.h"
#include "game/player/states/move_state.h"
#include "game/player/states/move_to_state.h"
#include "game/quests/dialogue/dialogue_handler.h"
#include "tests/game/player/player_test.h"

namespace player {
namespace {

using core::EventBus;
using engine::Vector2;
using engine::Vector3;
using events::ICameraHandler;
using tests::IsNear;

/// Someone who can be talked to, with a body that stands on the default layer, as people do.
class Bystander : public engine::Component, public quests::IDialogueHandler {
 public:
  engine::Ref<engine::Node> CameraTargetView() const override { return &GetNode(); }
};

class PlayerMovementTest : public tests::PlayerTest {
 protected:
  /// Holds the stick, and gives how far that has taken the player.
  float Push(Vector2 stick, double seconds) {
    const Vector3 start = body.Position();
    InputManager::SetJoysticMovement(stick);
    StepSeconds(seconds);
    InputManager::SetJoysticMovement({});
    // This is the straight line from start to end, so a path that bends gives less than the
    // distance walked.
    return glm::distance(start, body.Position());
  }

  bool IsOnFoot() const { return static_cast<bool>(player->CurrentState().As<MoveState>()); }

  // The order matters: the player needs the floor, and the references below are bound from the
  // spawned player and from the camera that must exist by then.
  engine::Ref<engine::BoxCollider> floor = Floor(400);
  engine::Ref<PlayerController> player = SpawnPlayer();
  engine::Node& body = player->GetNode();
  engine::Camera& camera = *ICameraHandler::MainCamera;
  const MovementData& speeds = player->Data()->GetMovementData();
};

TEST_F(PlayerMovementTest, RunningIsFasterUntilTheBreathIsSpent) {
  EXPECT_NEAR(Push({0, 1}, 1), speeds.Speed(), 0.1);

  InputManager::SetSprint(true);
  StepSeconds(1);
  EXPECT_EQ(Status().EnergySprint().Value(), 100) << "standing costs nothing";
  EXPECT_NEAR(Push({0, 1}, 1), speeds.RunSpeed(), 0.1);
  // With the second before it, this makes 10.2 seconds of running, which empties the breath and
  // switches sprint off.
  Push({0, 1}, 9.2);
  EXPECT_FALSE(InputManager::IsSprint());

  EventBus::RaiseEvent(&events::IPlayerControlsHandler::SetActiveControls, false);
  EXPECT_NEAR(Push({0, 1}, 1), 0, 0.01);
}

TEST_F(PlayerMovementTest, TwoKeysAreNoFasterThanOneAndLosingFocusLetsGo) {
  for (const auto key : {engine::Key::W, engine::Key::D})
    engine::GetInput().Push(engine::KeyInput{key});
  // The stick is at rest, so the keys alone move the player. Half a second must give half of
  // Speed; adding both directions up would give about 1.41 times that.
  EXPECT_NEAR(Push({}, 0.5), speeds.Speed() / 2, 0.1);
  engine::GetInput().ReleaseAll();
  EXPECT_NEAR(Push({}, 0.5), 0, 0.01);
}

TEST_F(PlayerMovementTest, TheCameraFollowsATurnButNotAWalkBackwards) {
  // Mostly backwards with a little sideways: the view must not swing round.
  Push({0.2f, -1}, 1);
  EXPECT_THAT(player->CameraForward(), IsNear(engine::kForward, 0.001));
  Push({1, 0}, 0.5);
  EXPECT_GT(player->CameraForward().x, 0.5);
}

TEST_F(PlayerMovementTest, ADragKeepsThePitchWithinItsLimits) {
  PlayerInput& input = *player->GetPlayerInput();
  // Angles read from 0 to 360, so -30 shows as 330, and the limits are 20 and 320, which is -40. A
  // drag of 25 stops at 20, while 61 comes out at 320.
  for (const auto& [drag, pitch] : {std::pair(10, 10), {25, 20}, {61, 320}, {-30, 330}}) {
    input.SetCameraDirection({});
    input.ChangeCameraRotation(Vector2(drag, 0));
    EXPECT_NEAR(engine::EulerAngles(input.CameraDirection()).x, pitch, 0.01);
  }

  // Starts on the lower limit, so a further drag down must change nothing.
  input.SetCameraDirection(engine::Euler(320, 0, 0));
  input.ChangeCameraRotation(Vector2(-5, 0));
  EXPECT_NEAR(engine::EulerAngles(input.CameraDirection()).x, 320, 0.01);
}

TEST_F(PlayerMovementTest, TheCameraNeverEntersAWallAndComesBackOut) {
  const auto wall = Box("Wall", {2, 5, 0}, {1, 10, 100});
  // Nine drags of 10 make a quarter turn, which swings the camera towards the wall. Its near face
  // is at x = 1.5.
  for (int frame = 0; frame < 9; ++frame) {
    player->GetPlayerInput()->ChangeCameraRotation(Vector2(0, -10));
    Step();
    ASSERT_LT(camera.GetNode().Position().x, 1.5);
  }
  wall->GetNode().Destroy();
  StepSeconds(2);
  // After the quarter turn, the distance behind the player lies along x, so the offset's z is
  // compared with the sign changed.
  EXPECT_NEAR(camera.GetNode().Position().x, -player->Data()->PositionCameraPlayer().z, 0.05);
}

TEST_F(PlayerMovementTest, TheCameraClosesInFrontOfFurnitureThatPassesWithoutAJump) {
  StepSeconds(1);
  const Vector3 head = body.Position() + Vector3(0, 1.5f, 0);
  // The distance with nothing in the way, used as the measure for closing in and for coming back.
  const float farthest = glm::distance(camera.GetNode().Position(), head);
  // A locker carried across the line of sight, a little behind the player.
  const auto locker = Box("Locker", {-3, 1.1f, -1.6f}, {1.2f, 2.2f, 0.6f});
  locker->GetNode().SetLayer(engine::kFurnitureLayer);

  float previous = farthest;
  float largestStep = 0;
  float nearest = farthest;
  for (int frame = 0; frame <= 120; ++frame) {
    // Moves 6 units in 120 frames, or 0.05 a frame, slow enough that a large camera step is the
    // camera's own doing.
    locker->GetNode().SetPosition({-3 + 6 * static_cast<float>(frame) / 120, 1.1f, -1.6f});
    Step();
    const Vector3 eye = camera.GetNode().Position();
    const float distance = glm::distance(eye, head);
    largestStep = std::max(largestStep, std::abs(distance - previous));
    nearest = std::min(nearest, distance);
    previous = distance;
    // 0.6 is half the locker's width. The eye counts as covered when it is also below the top at
    // 2.2, and then it must be in front of the face at z = -1.3.
    const bool isCovered = std::abs(locker->GetNode().Position().x - eye.x) < 0.6f;
    if (isCovered && eye.y < 2.2f) {
      ASSERT_GT(eye.z, -1.3f) << "behind the locker at frame " << frame;
    }
  }
  EXPECT_LT(nearest, farthest - 1) << "it never closed in";
  EXPECT_LT(largestStep, 0.5f) << "a jump";
  // Closing in must not take the player's layer out of the picture.
  EXPECT_TRUE(camera.CullingMask() & engine::MaskOf(body.Layer()));

  locker->GetNode().Destroy();
  StepSeconds(3);
  EXPECT_NEAR(glm::distance(camera.GetNode().Position(), head), farthest, 0.05);
}

TEST_F(PlayerMovementTest, WithNoRoomBehindThePlayerTheCameraRisesAndLooksDownAtThem) {
  // Six units wide and starting 1.1 behind the player, so there is no way round at the usual
  // distance.
  const auto lockers = Box("Lockers", {0, 1.1f, -1.4f}, {6, 2.2f, 0.6f});
  lockers->GetNode().SetLayer(engine::kFurnitureLayer);
  StepSeconds(2);
  const Vector3 head = body.Position() + Vector3(0, 1.5f, 0);
  const Vector3 eye = camera.GetNode().Position();
  EXPECT_GT(glm::distance(eye, head), 2.2f) << "in the player's face";
  // The ray stops at the eye and looks for furniture alone: a hit would mean the lockers stand
  // between camera and head.
  const engine::Ray sight{head, engine::Normalized(eye - head)};
  EXPECT_FALSE(engine::CastRay(sight, glm::distance(eye, head),
                               {.layers = engine::MaskOf(engine::kFurnitureLayer)}))
      << "behind the lockers";
  // A dot product of 0.95 allows about 18 degrees off the head.
  EXPECT_GT(glm::dot(camera.GetNode().Forward(), engine::Normalized(head - eye)), 0.95f);
  EXPECT_TRUE(camera.CullingMask() & engine::MaskOf(body.Layer()));

  lockers->GetNode().Destroy();
  StepSeconds(3);
  EXPECT_NEAR(camera.GetNode().Position().y, player->Data()->PositionCameraPlayer().y, 0.05);
}

TEST_F(PlayerMovementTest, AMenuBorrowsTheCameraAndGivesItBack) {
  const auto bench = engine::Node::Create("Bench");
  bench->SetPosition({10, 0, 0});
  bench->SetRotation(engine::Euler(0, 60, 0));
  EventBus::RaiseEvent(&ICameraHandler::SetTarget, bench, Vector3(0, 2, -3), Vector3(0, 30, 0),
                       ICameraHandler::ShowType::Other);
  StepSeconds(3);
  // The bench's turn of 60 and the given 30 add up to 90, so the 3 units behind point along -x: 10
  // - 3 = 7.
  EXPECT_THAT(camera.GetNode().Position(), IsNear(Vector3(7, 2, 0), 0.01));
  // The Other type leaves the player out of the shot, and SetPlayer below has to bring them back.
  EXPECT_FALSE(camera.CullingMask() & engine::MaskOf(body.Layer()));

  const Vector3 offset = player->Data()->PositionCameraPlayer();
  EventBus::RaiseEvent(&ICameraHandler::SetPlayer, &body, offset);
  StepSeconds(3);
  // The player stands unturned at the origin, so the offset is the camera's position itself.
  EXPECT_THAT(camera.GetNode().Position(), IsNear(offset, 0.05));
  EXPECT_TRUE(camera.CullingMask() & engine::MaskOf(body.Layer()));
}

TEST_F(PlayerMovementTest, ThePlayersOwnLinesCutToAWholeViewOfThemAndNeverGlideThroughThem) {
  StepSeconds(1);
  const engine::Ref<engine::Node> view = player->CameraTargetView();
  EventBus::RaiseEvent(&ICameraHandler::SetTarget, view, Vector3(), Vector3(-20, 0, 0), 30.0f,
                       ICameraHandler::ShowType::Player);
  // A glide from behind them would have the near plane cut their body for some frames on the way.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_THAT(camera.GetNode().Position(), IsNear(view->Position(), 0.01))
        << "not there at frame " << frame;
  }
  // It faces them from beyond the near plane, which cuts away whatever stands in between: the
  // player is seen whole.
  const Vector3 eye = camera.GetNode().Position();
  // A point at chest height, since the shot should be centred on the body and not on the feet.
  const Vector3 chest = body.Position() + Vector3(0, 1.2f, 0);
  EXPECT_GT(glm::distance(engine::Flat(eye), engine::Flat(body.Position())),
            camera.NearClip() + 0.5f);
  EXPECT_GT(glm::dot(camera.GetNode().Forward(), engine::Normalized(chest - eye)), 0.9f);
  EXPECT_TRUE(camera.CullingMask() & engine::MaskOf(body.Layer()));
}

TEST_F(PlayerMovementTest, ASpeakersShotComesInFrontOfTheSceneryBehindIt) {
  const auto speaker = Person({10, 0, 0});
  speaker->GetNode().Add<Bystander>();
  const auto view = engine::Node::Create("ViewPoint", &speaker->GetNode());
  // The view stands 2.4 in front of the speaker and is turned round to face them.
  view->SetLocalPosition({0, 1.05f, 2.4f});
  view->SetLocalRotation(engine::Euler(0, 180, 0));
  // Raises the same request again each time, so the second shot is worked out with the stall in
  // place.
  const auto frame = [&] {
    EventBus::RaiseEvent(&ICameraHandler::SetTarget, view, Vector3(), Vector3(-20, 0, 0), 30.0f,
                         ICameraHandler::ShowType::Other);
    StepSeconds(2);
    return camera.GetNode().Position();
  };
  EXPECT_THAT(frame(), IsNear(view->Position(), 0.05));

  // A market stall's counter, which the player's own camera passes, stands where the shot would be.
  const auto stall = Box("Stall", {10, 1, 2.2f}, {3, 2, 0.8f});
  stall->GetNode().SetLayer(engine::kIgnoreRaysLayer);
  const Vector3 eye = frame();
  EXPECT_LT(eye.z, 1.8f - 0.2f);
  EXPECT_GT(eye.z, 1);
  EXPECT_GT(glm::dot(camera.GetNode().Forward(), -engine::kForward), 0.8f);
}

TEST_F(PlayerMovementTest, AConversationGivesTheCameraBackBehindThePlayerWhoTurnedToTheSpeaker) {
  StepSeconds(1);
  // The speaker came up from behind, and the player turned round to them.
  const auto speaker = Person({0, 0, -0.9f});
  speaker->GetNode().Add<Bystander>();
  // Behind the player is now +z, on the far side from the speaker.
  body.SetRotation(engine::Euler(0, 180, 0));
  EventBus::RaiseEvent(&ICameraHandler::SetTarget, &speaker->GetNode(), Vector3(0, 1.2f, -1.5f),
                       Vector3(0, 180, 0), ICameraHandler::ShowType::Other);
  StepSeconds(2);

  EventBus::RaiseEvent(&ICameraHandler::SetPlayer, &body, player->Data()->PositionCameraPlayer());
  const Vector3 head = body.Position() + Vector3(0, 1.5f, 0);
  // Worked out from the offset, since the camera is at the speaker's shot and cannot be measured
  // at rest.
  const float farthest = glm::length(player->Data()->PositionCameraPlayer() - Vector3(0, 1.5f, 0));
  float previous = glm::distance(camera.GetNode().Position(), head);
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    const float distance = glm::distance(camera.GetNode().Position(), head);
    // The first six frames are left out, as the view may still be changing over. After that the
    // distance may shrink by no more than 0.05 a frame.
    if (frame > 5) ASSERT_GT(distance, previous - 0.05f) << "it closes in again at frame " << frame;
    previous = distance;
  }
  const Vector3 eye = camera.GetNode().Position();
  EXPECT_GT(eye.z, 4) << "not behind the player";
  EXPECT_NEAR(glm::distance(eye, head), farthest, 0.05);
  EXPECT_GT(glm::dot(camera.GetNode().Forward(), body.Forward()), 0.8f);
  EXPECT_TRUE(camera.CullingMask() & engine::MaskOf(body.Layer()));
}

TEST_F(PlayerMovementTest, TheCameraLooksPastPeopleAndWhatStandsBesideThePlayer) {
  StepSeconds(1);
  const Vector3 head = body.Position() + Vector3(0, 1.5f, 0);
  const float farthest = glm::distance(camera.GetNode().Position(), head);
  // A companion at the player's heels, and a thin trunk at their shoulder.
  Person({0, 0, -0.8f})->GetNode().Add<Bystander>();
  // Its near side is at x = 0.65, beside the line of sight and not across it.
  Box("Trunk", {0.75f, 2.5f, -0.4f}, {0.2f, 5, 0.2f});
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    ASSERT_GT(glm::distance(camera.GetNode().Position(), head), farthest - 0.05f)
        << "pulled in at frame " << frame;
  }
  EXPECT_TRUE(camera.CullingMask() & engine::MaskOf(body.Layer()));
}

TEST_F(PlayerMovementTest, ACrawlWayTakesCrouchingAndKeepsThePlayerDown) {
  // The underside is at 1.35, too low to stand under, and the rock covers z from 2 to 6. The zone
  // reaches further, from 0.5 to 7.5.
  Box("Rock", {0, 2.35f, 4}, {10, 2, 4});
  const auto zone = Box("Zone", {0, 1, 4}, {4, 2, 7});
  zone->SetTrigger(true);
  zone->GetNode().Add<CrouchZone>();
  Push({0, 1}, 2);
  EXPECT_LT(body.Position().z, 2);

  EventBus::RaiseEvent(&events::ICrouchHandler::OnCrouch, true);
  Push({0, 1}, 1);
  // Standing up is asked for under the rock and must be put off, so the player goes on at
  // crouching speed.
  EventBus::RaiseEvent(&events::ICrouchHandler::OnCrouch, false);
  EXPECT_NEAR(Push({0, 1}, 1), speeds.CrouchSpeed(), 0.1);

  player->MovePlayer(Vector3(0, 0, 10));
  // Lets the world see the player outside the zone before they are put back into it at z = 5.
  Step();
  player->MovePlayer(Vector3(0, 0, 5));
  EventBus::RaiseEvent(&events::ICrouchHandler::OnCrouch, true);
  // Walks out past 7.5 with no request to stand: leaving the zone has to end the crouch by itself.
  Push({0, 1}, 3);
  EXPECT_FALSE(player->IsCrouch()) << "the zone is behind";
  EXPECT_NEAR(Push({0, 1}, 1), speeds.Speed(), 0.1);
}

TEST_F(PlayerMovementTest, SprintRidesTheHoverboardForAsLongAsItLasts) {
  Carried().AddItem(Stack("hoverboard"));
  InputManager::SetSprint(true);
  Step();
  EXPECT_TRUE(player->Board()->IsActive());
  EXPECT_NEAR(Push({0, 1}, 1), speeds.HoverSpeed(), 0.2);
  // Riding spends no breath, unlike running.
  EXPECT_EQ(Status().EnergySprint().Value(), 100);

  // With no target to go to, the automatic walk has to switch itself off and leave the ride alone.
  InputManager::SetAutoMove(true);
  Step();
  EXPECT_FALSE(InputManager::AutoMove()) << "there is nowhere to go";
  EXPECT_FALSE(IsOnFoot());

  // Four days outlast the hoverboard. The loss is noticed within the next second or so and puts
  // the player on foot.
  PassSeconds(4 * 86400);
  StepSeconds(1.1);
  EXPECT_TRUE(IsOnFoot());
  EXPECT_FALSE(player->Board()->GetNode().IsActive());
}

TEST_F(PlayerMovementTest, AGuidedWalkEndsFacingNorthFromEitherSide) {
  // The second walk starts where the first ended, so the player comes in from the opposite side
  // and has to turn the other way.
  for (const float side : {-2, 2}) {
    player->ChangeState<MoveToState>(MoveToTransition({side, 0, 0}, engine::kForward));
    ASSERT_TRUE(StepUntil([&] { return IsOnFoot(); }, 3.2));
    EXPECT_THAT(body.Position(), IsNear(Vector3(side, 0, 0), 0.11));
    EXPECT_THAT(body.Forward(), IsNear(engine::kForward, 0.05));
  }

  // The goal is 20 units off, so being on foot so soon can only come from the touch of the stick.
  player->ChangeState<MoveToState>(MoveToTransition({20, 0, 0}, {}));
  Push({0.01f, 0}, 0.05);
  EXPECT_TRUE(IsOnFoot());
}

TEST_F(PlayerMovementTest, TheHandHoldsOneToolAtATime) {
  core::Slot slot(0);
  slot.Add(Stack("axe"));
  HandController& hand = *player->Hand();
  hand.TakeItem(&slot, {});
  // The removal is due in half a second, but the tool is taken again first. The pending removal
  // must not carry off the new one.
  hand.RemoveItem(0.5f);
  hand.TakeItem(&slot, {});
  StepSeconds(1);
  const auto tools = body.GetAllInChildren<WeaponObject>();
  ASSERT_EQ(tools.size(), 1);
  EXPECT_TRUE(tools[0]->IsActive());

  // The tool is hidden within two frames and destroyed when the half second is over; its reference
  // then reads as false.
  hand.RemoveItem(0.5f);
  Step(2);
  EXPECT_FALSE(tools[0]->IsActive());
  StepSeconds(0.6);
  EXPECT_FALSE(tools[0]);
}

}  // namespace
}  // namespace player
