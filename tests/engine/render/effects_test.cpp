/*
 * Checks outlines, particles, spline lines and post effects by the colours they leave in a drawn
 * picture. The outline is added to a node in code, the others are built from JSON through Place.
 * Particle time moves on through StepSeconds, while Draw just shows the state reached.
 */
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/outline.h"
#include "engine/render/effects/particle_emitter.h"
#include "tests/support/render_test.h"

namespace tests {
namespace {

using namespace engine;

using Effects = RenderTest;

TEST_F(Effects, AnOutlineSurroundsOnlyWhatIsVisible) {
  // A low pyramid, whose corners have normals that point outwards.
  Mesh pyramid(Geometry{.positions = {{-2, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {0, 1, 0}},
                        .parts = {{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}}});
  const auto object = AddSquare({}, kRed);
  object->SetMesh(&pyramid);
  AddSquare({-2, 2, 0}, kBlue);
  const auto outline = object->GetNode().Add<Outline>();
  outline->SetWidth(60);
  Draw();
  EXPECT_THAT(At({1.5f, 0, 0}), Shows(kRed));
  // Just past the pyramid's corner at 2, where nothing but the outline can be. On the other side
  // the blue square lies above it and must hide it.
  EXPECT_THAT(At({2.2f, 0, 0}), Shows(kWhite));
  EXPECT_THAT(At({-2.2f, 0, 0}), Shows(kBlue));

  outline->SetEnabled(false);
  Draw();
  EXPECT_THAT(At({2.2f, 0, 0}), Shows(kBlack));
}

TEST_F(Effects, ParticlesFlyAndDieWhetherOrNotFramesAreDrawn) {
  const auto emitter =
      Place(R"({"rotation": [0, 0, -90], "components": [{"$type": "ParticleEmitter",
      "playsOnEnable": false, "rate": 20, "lifetime": [3, 3], "speed": [2, 2], "spread": 0,
      "size": [1, 1], "fade": [0, 0], "startColor": "#00FF00"}]})")
          ->Get<ParticleEmitter>();
  Draw();
  EXPECT_THAT(At({}), Shows(kBlack));

  emitter->Play();
  StepSeconds(1);
  emitter->Stop();
  StepSeconds(1);
  camera->SetHasDepthTexture(true);
  for (const int level : {0, Renderer::kHighestQuality}) {  // With and without multisampling.
    Renderer().SetQualityLevel(level);
    Draw();
    // The last particles were sent out 1 second ago and the first 2, so at speed 2 they fill x
    // from 2 to 4.
    EXPECT_THAT(At({1, 0, 0}), Shows(kBlack));
    EXPECT_THAT(At({3, 0, 0}), Shows(kGreen));
    EXPECT_THAT(At({5, 0, 0}), Shows(kBlack));
  }

  StepSeconds(3);
  Draw();
  // By now 4 to 5 seconds old, they are past their lifetime of 3; had they lived on, they would be
  // between 8 and 10.
  EXPECT_THAT(At({9, 0, 0}), Shows(kBlack));
}

TEST_F(Effects, ASplineCurvesThroughItsPoints) {
  const auto line = Place(R"({"components": [{"$type": "LineRenderer", "isSpline": true,
      "width": 0.4, "color": "#FF0000"}]})")
                        ->Get<LineRenderer>();
  line->SetPoints({{-8, 0, -4}, {-4, 0, 3}, {4, 0, 3}, {8, 0, -4}});
  Draw();
  EXPECT_THAT(At({4, 0, 3}), Shows(kRed));
  // A Catmull-Rom curve is at z = (4 + 9 * 3 + 9 * 3 + 4) / 16 = 3.875 halfway between the middle
  // points, where a straight line would stay at 3.
  EXPECT_THAT(At({0, 0, 3.87f}), Shows(kRed));
  EXPECT_THAT(At({0, 0, 3}), Shows(kBlack));
}

TEST_F(Effects, APostEffectHoldsWhileItIsActive) {
  GetSystem<Assets>().AddJson("grey", R"({"$type": "Material", "shader": "shaders/grade",
                                          "properties": {"_Saturation": 0}})");
  const auto effect = Place(R"({"components": [{"$type": "PostEffect", "material": "grey"}]})");
  AddSquare({0, 0, 3}, kRed);
  Draw();
  EXPECT_THAT(At({0, 0, 3}), Shows({0.3f, 0.3f, 0.3f}));
  effect->SetActive(false);
  Draw();
  EXPECT_THAT(At({0, 0, 3}), Shows(kRed));
}

}  // namespace
}  // namespace tests
