/*
 * Tests the female figure on its own, with no player around it. The fixture instantiates the
 * template and adds an animation controller. The first tests ask the customization controller for
 * faces, hair and bodies, then read back which named parts are active and which colours their
 * materials hold. The later ones write animator parameters, step the world and compare the state
 * name, the end events or the movement of a foot. Parameters take effect as frames are stepped, so
 * each check on the animation comes after a step.
 */
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/agents/animation_controller.h"
#include "game/player/customization/customization_controller.h"
#include "game/player/customization/customization_data.h"
#include "tests/support/world_test.h"

namespace player {
namespace {

using engine::Animator;
using engine::Color;
using engine::Node;
using engine::Ref;

// Pure red, green and blue share no channel, so a dye that lands on the wrong part cannot pass for
// the right one.
constexpr Color kHair{1, 0, 0, 1};
constexpr Color kSkin{0, 1, 0, 1};
constexpr Color kIris{0, 0, 1, 1};

class FigureTest : public tests::WorldTest {
 protected:
  FigureTest() {
    engine::MountContent();
    figure = engine::LoadAsset<Node>("templates/figures/female")->Instantiate();
    look = figure->Get<CustomizationController>();
    animation = figure->Add<core::AnimationController>();
  }

  // Hidden pieces have to be found as well, since IsShown asks about them. Taking the match with
  // at(0) makes a misspelt name fail the test instead of reading as hidden.
  Ref<Node> Part(std::string_view name) const { return figure->FindAll(name).at(0); }
  bool IsShown(std::string_view name) const { return Part(name)->IsActive(); }
  Color DyeOf(std::string_view name, std::string_view property = kDetailColor) const {
    return Part(name)->Get<engine::MeshRenderer>()->GetMaterial()->GetColor(property);
  }

  // Switches such as IsSit are written as floats too: 1 sets them and 0 clears them.
  void Set(std::string_view parameter, float value) {
    animation->SetFloat(Animator::Hash(parameter), value);
  }
  std::string_view State() const { return animation->Animator()->StateName(); }

  Ref<Node> figure;
  Ref<CustomizationController> look;
  Ref<core::AnimationController> animation;
};

TEST_F(FigureTest, DressingSwapsThePiecesAndDyesEveryLimb) {
  look->Init("FaceDaring", "HairBob", "BodyV1", kHair, kSkin, kIris);

  // A body key is the prefix of several parts: BodyV1 has to show BodyV1Hips and BodyV1LeftFoot
  // alike.
  for (const char* name : {"FaceDaring", "HairBob", "BodyV1Hips", "BodyV1LeftFoot"}) {
    EXPECT_TRUE(IsShown(name)) << name;
  }
  for (const char* name : {"FaceSunny", "HairTousled", "BodyDefoultHips", "BodyDefoultLeftFoot"}) {
    EXPECT_FALSE(IsShown(name)) << name;
  }
  EXPECT_EQ(DyeOf("FaceDaring"), kSkin);
  EXPECT_EQ(DyeOf("BodyV1RightForearm"), kSkin);
  EXPECT_EQ(DyeOf("HairBob", "_RimColor"), kHair);
  EXPECT_EQ(DyeOf("Eyes"), kIris);

  // No colour is passed here, so the new limbs must take the skin colour remembered from Init.
  look->SetBodySkin("BodyDefoult");
  EXPECT_EQ(DyeOf("BodyDefoultRightForearm"), kSkin);
}

TEST_F(FigureTest, EyebrowsTakeTheHairColourWhenTheFaceIsSet) {
  look->Init("FaceSunny", "HairBob", "BodyV1", kHair, kSkin, kIris);
  look->SetHairColor(kIris);
  // The new hair colour has not reached the eyebrows yet. They are a layer of the face's material,
  // dyed when the face is set.
  EXPECT_EQ(DyeOf("FaceSunny", "_Layer1Color"), kHair);
  look->SetFaceSkin("FaceSunny", kSkin);
  EXPECT_EQ(DyeOf("FaceSunny", "_Layer1Color"), kIris);
}

TEST_F(FigureTest, APieceHiddenByAMissingKeyComesBackWhenAskedFor) {
  look->SetHairSkin("Wig", kHair);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Dont find skin Wig"));
  EXPECT_FALSE(IsShown("HairTousled"));
  // Asking for the piece that was worn before must show it again, not be passed over as no change.
  look->SetHairSkin("HairTousled", kHair);
  EXPECT_TRUE(IsShown("HairTousled"));
}

TEST_F(FigureTest, AnIndexOutsideItsPaletteGivesTheFirstColour) {
  const auto choices = engine::LoadAsset<CustomizationData>("player/customization");
  EXPECT_EQ(choices->HairColor(1), choices->HairColors()[1]);
  // The size is one past the last index, and -1 below is one before the first: both ends fall back
  // to entry 0.
  EXPECT_EQ(choices->HairColor(std::ssize(choices->HairColors())), choices->HairColors()[0]);
  EXPECT_EQ(choices->SkinColor(-1), choices->SkinColors()[0]);
}

TEST_F(FigureTest, EachSwitchHoldsItsStateUntilItIsCleared) {
  struct Case {
    const char* parameter;
    float value;
    const char* state;
  };
  // Leader is signed: 1 climbs on and -1 climbs off. The other parameters are plain switches.
  const Case cases[] = {
      {"Forward", 1, "Move"},    {"Crouch", 1, "Crouch"},  {"IsSkate", 1, "Ride"},
      {"Building", 1, "Hammer"}, {"Gun", 1, "Strike"},     {"Phone", 1, "Phone"},
      {"IsSit", 1, "Sit"},       {"Leader", 1, "ClimbOn"}, {"Leader", -1, "ClimbOff"},
      {"Talk", 1, "Talk"},       {"Die", 1, "Faint"}};
  for (const auto& [parameter, value, state] : cases) {
    Set(parameter, value);
    // Two seconds show that the state holds, while clearing it gets just two frames to reach Idle,
    // which is also where the next case starts.
    StepSeconds(2);
    EXPECT_EQ(State(), state) << parameter << " " << value;
    Set(parameter, 0);
    Step(2);
    EXPECT_EQ(State(), "Idle") << parameter << " " << value;
  }
}

// A character's seat is set in the same frame as its climb ends, and one leaves the seat by
// climbing off: neither may stand up in between.
TEST_F(FigureTest, ARideGoesFromClimbingOnToTheSeatAndOffAgain) {
  Set("Leader", 1);
  StepSeconds(1);
  EXPECT_EQ(State(), "ClimbOn");
  Set("IsSit", 1);
  Set("Leader", 0);
  // A single frame is stepped, so a detour through Idle would be caught here.
  Step();
  EXPECT_EQ(State(), "Sit");
  StepSeconds(3);
  EXPECT_EQ(State(), "Sit");
  Set("IsSit", 0);
  Set("Leader", -1);
  Step();
  EXPECT_EQ(State(), "ClimbOff");
  Set("Leader", 0);
  Step(2);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(FigureTest, AWaveIsPlayedOnceAndGoesBackToTalking) {
  Set("Talk", 1);
  Step(2);
  animation->SetTrigger(Animator::Hash("Wave"));
  Step(2);
  EXPECT_EQ(State(), "Wave");
  // Talk is still 1, so the end of the wave leads to Talk and not to Idle. The trigger needs no
  // clearing.
  StepSeconds(2.5);
  EXPECT_EQ(State(), "Talk");
}

// The player's states wait for this event, and would wait for ever without it.
TEST_F(FigureTest, TakingAToolAndPickingUpReportTheirEndOnce) {
  int ends = 0;
  animation->OnAnimationEnd.Add(animation.Get(), [&] { ++ends; });
  for (const char* parameter : {"Interact", "DropTrash", "Gun"}) {
    // The count starts afresh for each parameter. None of them is set back to 0, so a state that
    // reported its end again while held would count 2 or more.
    ends = 0;
    Set(parameter, 1);
    StepSeconds(0.3);
    EXPECT_EQ(ends, 0) << parameter;
    StepSeconds(3);
    EXPECT_EQ(ends, 1) << parameter;
  }
}

// The figure itself stays in place, so a foot on the ground has to travel backwards as fast as the
// gait would carry the body forwards.
TEST_F(FigureTest, APlantedFootDoesNotSlide) {
  struct Gait {
    float forward, crouch, speed;
  };
  constexpr float kPlantedHeight = 0.113f;
  const Ref<Node> foot = Part("RightFoot");

  for (const Gait gait : {Gait{0.4f, 0, 1.28f}, {1, 0, 3.2f}, {2, 0, 5.6f}, {1, 1, 1.4f}}) {
    Set("Forward", gait.forward);
    Set("Crouch", gait.crouch);
    StepSeconds(1);
    std::vector<float> speeds;
    for (int frame = 0; frame < 120; ++frame) {
      const engine::Vector3 before = foot->Position();
      Step();
      // The foot must be low at both ends of the frame, which leaves out the frames where it lands
      // or lifts.
      if (std::max(before.y, foot->Position().y) > kPlantedHeight) continue;
      speeds.push_back((before.z - foot->Position().z) / kFrameSeconds);
    }
    // Guards the median below, which would index an empty vector.
    ASSERT_FALSE(speeds.empty()) << gait.speed;
    std::ranges::sort(speeds);
    // The median ignores a few odd frames at the edges of a step. The tolerance is 5%, so 3.2 may
    // be off by 0.16.
    EXPECT_NEAR(speeds[speeds.size() / 2], gait.speed, 0.05 * gait.speed);
  }
}

}  // namespace
}  // namespace player
