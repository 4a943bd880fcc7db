/*
 * Checks sunlight and its shadows, haze, point lights, light maps, probes and the sky by the
 * colours they give in the drawn picture. The fixture turns the ambient light black and spreads a
 * large white square as ground, so a test sees what its own lights and maps add. The shadow tests
 * also depend on what came before: casters that have just moved and casters that have settled are
 * checked apart, with StepSeconds between them.
 */
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/texture.h"
#include "tests/support/render_test.h"

namespace tests {
namespace {

using namespace engine;

/// White ground, with no light but what a test adds.
class Lighting : public RenderTest {
 protected:
  // The members below are initialised before this body runs, so it can use air and ground.
  Lighting() {
    air.ambientSky = air.ambientEquator = air.ambientGround = kBlack;
    ground->GetNode().SetLocalScale(Vector3(8));
  }

  static Ref<Light> AddLight(Vector3 position, Vector3 angles) {
    const auto light = Node::Create("Light")->Add<Light>();
    light->GetNode().SetPosition(position);
    light->GetNode().SetRotation(Euler(angles));
    return light;
  }

  static std::unique_ptr<Texture> Plain(Color color, const TextureSettings& settings) {
    auto texture = std::make_unique<Texture>(settings);
    // The texture is made first, because its own texels tell how many pixels to fill, for a cube
    // map as well as a flat one.
    const std::vector pixels(texture->Texels().size() / sizeof(Pixel), Pixel::From(color));
    texture->Write(std::as_bytes(std::span(pixels)));
    return texture;
  }

  Environment& air = Environment::Current();
  Ref<MeshRenderer> ground = AddSquare({}, kWhite, "materials/lit");
};

TEST_F(Lighting, ShadowsFallAwayFromTheSunAndFollowTheirCasters) {
  air.ambientSky = {0, 0, 0.5f};
  // Pitched 45 degrees down and turned by 90, it shines along +X and down, so the roof at x -3 and
  // height 3 puts its shadow at 0.
  const auto sun = AddLight({}, {45, 90, 0});
  const auto roof = AddSquare({-3, 3, 0}, kWhite);
  // The ambient light has no red, so red can come from the sun alone.
  const auto isShaded = [&](Vector3 point) { return At(point).x < 0.1f; };
  for (int level = 0; level <= Renderer::kHighestQuality; ++level) {
    Renderer().SetQualityLevel(level);
    Draw();
    EXPECT_THAT(At({}), Shows({0, 0, 0.5f}));
    EXPECT_GT(At({0, 0, 3}).x, 0.8f);
  }

  roof->GetNode().SetPosition({-3, 3, 3});
  Draw();
  EXPECT_TRUE(isShaded({0, 0, 3}) && !isShaded({})) << "while it moves";
  roof->GetNode().SetPosition({-3, 3, -3});
  Draw();
  EXPECT_TRUE(isShaded({0, 0, -3}) && !isShaded({0, 0, 3})) << "as it moves on";
  roof->GetNode().SetPosition({-3, 3, 3});
  Draw();
  roof->SetEnabled(false);
  Draw();
  EXPECT_FALSE(isShaded({0, 0, 3})) << "once it has gone while moving";
  roof->SetEnabled(true);
  // Long enough without a move for the roof to count as settled.
  StepSeconds(10);
  Draw();
  EXPECT_TRUE(isShaded({0, 0, 3}) && !isShaded({})) << "once it has settled";
  roof->SetEnabled(false);
  Draw();
  EXPECT_FALSE(isShaded({0, 0, 3}));

  sun->SetColorTemperature(2500);
  sun->SetUsesColorTemperature(true);
  Draw();
  EXPECT_GT(At({}).x, At({}).y + 0.15f);
}

TEST_F(Lighting, ShadowsHoldWhileTheCameraTurnsAndFallFromWhatMovesOutOfView) {
  AddLight({}, {45, 90, 0});
  const auto pivot = Node::Create("Pivot");
  camera->SetPivot(pivot);
  camera->GetNode().SetParent(pivot);
  camera->GetNode().SetLocalPosition({0, 30, 0});
  // High above the ground and beside the camera, far out of view, with its shadow at the middle.
  const auto kite = AddSquare({-29.5f, 29.5f, 1}, kWhite);
  const auto isShaded = [&](Vector3 point) { return At(point).x < 0.3f; };
  for (int level = 0; level <= Renderer::kHighestQuality; ++level) {
    Renderer().SetQualityLevel(level);
    // Back to its start at each level, so that the step to z 0 is a fresh move.
    kite->GetNode().SetPosition({-29.5f, 29.5f, 1});
    Draw();
    kite->GetNode().SetPosition({-29.5f, 29.5f, 0});
    Draw();
    EXPECT_TRUE(isShaded({}) && !isShaded({0, 0, 3})) << "while it moves, at level " << level;

    StepSeconds(10);
    for (const float turn : {0.0f, 60.0f, 180.0f, 270.0f}) {
      pivot->SetRotation(Euler(0, turn, 0));
      Draw();
      EXPECT_TRUE(isShaded({}) && !isShaded({0, 0, 3})) << "turned by " << turn;
    }
    pivot->SetRotation(Euler(0, 0, 0));
  }
}

/// The map of what stands still is drawn again only when it has to be, and not each time the pivot
/// wanders to and fro about the middle between two of the map's places, as a player walking about
/// does all the time. Drawing it takes calls of its own.
TEST_F(Lighting, TheStillShadowsAreNotDrawnAgainAsThePivotWandersAboutTheMiddleOfAStep) {
  const auto sun = AddLight({}, {45, 90, 0});
  // This repeats the step by which the shadow map moves, so the shares below mean what they say
  // just as long as the two agree.
  const float step = 2 * Environment::Current().shadowDistance / 8;
  // Along the light's own right, which its pitch leaves level, so the pivot stays at height 0.
  const Vector3 side = sun->GetNode().Rotation() * kRight * step;
  AddSquare(side * 0.5f + Vector3(0, 1, 0), kWhite);
  const auto pivot = Node::Create("Pivot");
  camera->SetPivot(pivot);
  camera->GetNode().SetParent(pivot);
  camera->GetNode().SetLocalPosition({0, 20, 0});

  pivot->SetPosition(side * 0.55f);
  StepSeconds(10);
  Draw();
  // The first frame may still draw the settled map; the second gives the steady count.
  Draw();
  const int settled = Renderer().DrawCalls();
  // Plain rounding would change places at each of these crossings of 0.5.
  for (const float share : {0.45f, 0.55f, 0.4f, 0.6f, 0.45f}) {
    pivot->SetPosition(side * share);
    Draw();
    EXPECT_EQ(Renderer().DrawCalls(), settled) << "at " << share << " of a step";
  }
  pivot->SetPosition(side * 2.0f);
  Draw();
  const int moved = Renderer().DrawCalls();
  Draw();
  EXPECT_GT(moved, Renderer().DrawCalls()) << "once it has gone further";
}

TEST_F(Lighting, HazeHidesWhatIsFar) {
  air.fogColor = kGreen;
  air.fogStart = 1;
  air.fogEnd = 9;
  Draw();
  // The ground is 10 away from the camera, beyond the end of the haze at 9, so the haze covers it
  // wholly.
  EXPECT_THAT(At({}), Shows(kGreen));
}

TEST_F(Lighting, PointLightsReachAsFarAsTheirRange) {
  const auto lamp = AddLight({8, 1, 0}, {});
  lamp->SetType(LightType::Point);
  AddSquare({7, 0.1f, 0}, kWhite, "materials/lit");
  // This one is 15 away from the lamp, the other little more than 1.
  AddSquare({-7, 0.1f, 0}, kWhite, "materials/lit");
  Draw();
  EXPECT_GT(At({7, 0.1f, 0}).x, 0.3f);
  EXPECT_THAT(At({-7, 0.1f, 0}), Shows(kBlack));
}

TEST_F(Lighting, LightMapsCanBeSwappedAndProbesLightTheRest) {
  const auto dimRed = Plain({0.25f, 0, 0}, {.size = {4, 1}});
  const auto dimGreen = Plain({0, 0.25f, 0}, {.size = {4, 1}});
  ground->SetLightMap(0, 0);
  air.lightMaps = {dimRed.get()};
  air.probePositions = {{4, 0, 0}, {-4, 0, 0}};
  air.probes.resize(2);
  air.probes[0].AddDirectionalLight(kUp, kBlue, 0.25f);
  AddSquare({4, 1, 0}, kWhite, "materials/lit");
  AddSquare({-4, 1, 0}, kWhite, "materials/lit");
  Draw();
  EXPECT_THAT(At({}), Shows({0.5f, 0, 0}));
  EXPECT_THAT(At({4, 1, 0}), Shows({0, 0, 0.5f}));
  // The nearest probe here was given no light.
  EXPECT_THAT(At({-4, 1, 0}), Shows(kBlack));

  // The ground keeps its index 0, and just the texture behind it changes.
  air.lightMaps = {dimGreen.get()};
  Draw();
  EXPECT_THAT(At({}), Shows({0, 0.5f, 0}));
}

TEST_F(Lighting, TheSkyBlendsItsFourCubeMaps) {
  const TextureSettings cube{.isCube = true};
  const auto red = Plain(kRed, cube), green = Plain(kGreen, cube), blue = Plain(kBlue, cube),
             black = Plain(kBlack, cube);
  const auto sky = LoadAsset<Material>("materials/sky")->Copy();
  sky->SetTexture("_ClearTex1", red.get());
  sky->SetTexture("_DirtTex1", green.get());
  sky->SetTexture("_ClearTex2", blue.get());
  sky->SetTexture("_DirtTex2", black.get());
  sky->SetFloat("_CubemapTransitionPollution", 0.25f);
  sky->SetFloat("_CubemapTransitionBettween", 0.4f);
  air.sky = sky.get();
  camera->GetNode().SetRotation(Euler(-60, 0, 0));
  Draw();
  // Transition 0.4 and pollution 0.25 weigh red 0.6 * 0.75 = 0.45, green 0.6 * 0.25 = 0.15, blue
  // 0.4 * 0.75 = 0.3, and black the remaining 0.1.
  EXPECT_THAT(OnScreen({960, 540}), Shows({0.45f, 0.15f, 0.3f}));
}

}  // namespace
}  // namespace tests
