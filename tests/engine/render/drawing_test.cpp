/*
 * Draws small scenes through the whole renderer and checks colours read back from the picture or
 * the number of draw calls. A test usually places squares, sets a quality level or changes
 * something, calls Draw, and then asks At for the colour at a world point or OnScreen for one at a
 * screen point. A change shows after the next Draw, so tests that follow one draw again before
 * they look. Screen points are given in units of a picture 1080 high, while picture.At takes real
 * pixels.
 */
#include "engine/platform/window/screen.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"
#include "engine/render/triangles.h"
#include "tests/support/render_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Drawing = RenderTest;

TEST_F(Drawing, ShowsTheNearestFrontFaceWithXRightAndZAhead) {
  AddSquare({3, 0, 3}, kRed);
  // The nearer green square is added before the red one beneath it, so depth has to decide and not
  // the order of adding.
  AddSquare({-3, 1, 0}, kGreen);
  AddSquare({-3, 0, 0}, kRed);
  AddSquare({0, 0, -3}, kRed)->GetNode().SetRotation(Euler(180, 0, 0));
  // A scale of -1 turns the winding of the triangles round, and the front must still count as the
  // front.
  AddSquare({4, 0, -3}, kRed)->GetNode().SetLocalScale({-1, 1, 1});

  for (int level = 0; level <= Renderer::kHighestQuality; ++level) {
    Renderer().SetQualityLevel(level);
    Draw();
    EXPECT_THAT(OnScreen({960 + 280, 540 + 280}), Shows(kRed));
    EXPECT_THAT(At({-3, 1, 0}), Shows(kGreen));
    EXPECT_THAT(At({0, 0, -3}), Shows(kBlack)) << "a back face";
    EXPECT_THAT(At({4, 0, -3}), Shows(kRed)) << "a mirrored mesh";
  }
}

TEST_F(Drawing, ScreenRaysAndScreenPointsAgree) {
  const Vector3 point(2, 1, -3);
  const Vector3 onScreen = camera->WorldToScreenPoint(point);
  const Ray ray = camera->ScreenPointToRay(onScreen);
  // A depth of 9 at height 1 puts the camera 10 above the ground, so the point at height 11 below
  // lies behind it and gets a negative depth.
  EXPECT_NEAR(onScreen.z, 9, 1e-4);
  EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point, 1e-3f));
  EXPECT_LT(camera->WorldToScreenPoint({0, 11, 0}).z, 0);
}

TEST_F(Drawing, BlendsFromFarToNear) {
  const auto unlit = LoadAsset<Shader>("shaders/unlit");
  Material near(unlit, Blend::Alpha), far(unlit, Blend::Alpha);
  near.SetColor("_Color", kRed.WithAlpha(0.5f));
  far.SetColor("_Color", kBlue);
  AddSquare({0, 2, 0}, kWhite)->SetMaterial(&near);
  AddSquare({0, 0, 0}, kWhite)->SetMaterial(&far);
  Draw();
  // Half of red over blue: 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1). In the order of adding, the opaque
  // blue would have come last and hidden the red.
  EXPECT_THAT(At({}), Shows({0.5f, 0, 0.5f}));
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderOfDepthOrIntoTextures) {
  AddSquare({0, 5, 0}, kRed)->GetNode().SetLocalScale(Vector3(2));
  AddSquare({0, 0, 0}, kGreen)->GetNode().SetLayer(3);
  camera->SetCullingMask(MaskOf(0));
  const Ref<Camera> second = Instantiate(camera);
  second->SetCullingMask(MaskOf(3));
  second->SetBackground(Background::Keep);
  second->SetDepth(1);
  Draw();
  // Green lies below the red square, yet shows, because the second camera draws later and is not
  // held back by the first one's depths.
  EXPECT_THAT(At({}), Shows(kGreen));
  EXPECT_THAT(At({2, 0, 0}), Shows(kRed));

  Texture texture(TextureSettings{.size = {16, 16}});
  second->SetTargetTexture(&texture);
  Draw();
  texture.ReadBack();
  // With a texture as its target the second camera no longer touches the window, so red is back in
  // the middle.
  EXPECT_THAT(At({}), Shows(kRed));
  EXPECT_THAT(Rgb(texture.TexelAt(8, 8)), Shows(kGreen));
}

/// The last pass, which brings the world's picture to the window.
constexpr int kPresentingCalls = 1;

TEST_F(Drawing, EqualMaterialsShareACallAndUnseenMeshesTakeNone) {
  for (int index = 0; index < 20; ++index) AddSquare({index * 0.1f, 0, 0}, kRed);
  AddSquare({100, 0, 0}, kBlue);
  Renderer().SetQualityLevel(0);
  Draw();
  EXPECT_EQ(Renderer().DrawCalls(), 1 + kPresentingCalls);
}

TEST_F(Drawing, UnderLightProbesOnlyCopiesFarApartTakeCallsOfTheirOwn) {
  engine::Environment& air = engine::Environment::Current();
  air.probePositions = {{4, 0, 0}, {-4, 0, 0}};
  air.probes.resize(2);
  for (int index = 0; index < 10; ++index) AddSquare({index * 0.1f, 0, 0}, kRed);
  Renderer().SetQualityLevel(0);
  Draw();
  EXPECT_EQ(Renderer().DrawCalls(), 1 + kPresentingCalls) << "those near one another";
  // This one lies close to the probe at -4, while the ten others, from 0 to 0.9, are lit about
  // alike and can share.
  AddSquare({-3, 0, 0}, kRed);
  Draw();
  EXPECT_EQ(Renderer().DrawCalls(), 2 + kPresentingCalls) << "with one that stands apart";
}

TEST_F(Drawing, SpecksAreLeftOutAtTheLowestQualityOnly) {
  // About a pixel wide at the lowest quality.
  AddSquare({3, 0, 3}, kRed)->GetNode().SetLocalScale(Vector3(0.03f));
  Renderer().SetQualityLevel(0);
  Draw();
  EXPECT_EQ(Renderer().DrawCalls(), kPresentingCalls);
  Renderer().SetQualityLevel(Renderer::kHighestQuality);
  Draw();
  EXPECT_EQ(Renderer().DrawCalls(), 1 + kPresentingCalls);
}

TEST_F(Drawing, StaticMeshesAreMergedAndStillFollowChanges) {
  std::vector<std::unique_ptr<Mesh>> meshes;
  std::vector<Ref<MeshRenderer>> squares;
  for (const float x : {1, 3, 5, 7}) {
    squares.push_back(AddSquare({x, 0, 1}, kRed));
    // Each square gets a mesh of its own, so that one call for the four comes from merging and not
    // from instancing one mesh.
    squares.back()->SetMesh(
        meshes.emplace_back(std::make_unique<Mesh>(square->GetGeometry())).get());
    squares.back()->SetStatic(true);
  }
  Renderer().SetQualityLevel(0);
  Draw();
  EXPECT_EQ(Renderer().DrawCalls(), 1 + kPresentingCalls);
  EXPECT_THAT(At({7, 0, 1}), Shows(kRed));

  // Three ways for merged geometry to go stale: a member is gone, one has another colour, and one
  // has a new shape, moved from z 1 to -3.
  squares[0]->GetNode().Destroy();
  squares[1]->OwnMaterial().SetColor("_Color", kGreen);
  Geometry shifted = square->GetGeometry();
  shifted.Transform(glm::translate(Matrix(1), {0, 0, -4}));
  meshes[2]->SetGeometry(shifted);
  Draw();
  EXPECT_THAT(At({1, 0, 1}), Shows(kBlack));
  EXPECT_THAT(At({3, 0, 1}), Shows(kGreen));
  EXPECT_THAT(At({5, 0, 1}), Shows(kBlack));
  EXPECT_THAT(At({5, 0, -3}), Shows(kRed));
}

TEST_F(Drawing, PrivateCopiesLeaveTheAssetAloneAndBlendFromTheShadersDefaults) {
  const auto shared = LoadAsset<Material>("materials/unlit");
  const auto mesh = AddSquare({}, kRed);
  EXPECT_EQ(shared->Find("_Color"), nullptr);
  EXPECT_EQ(&mesh->OwnMaterial(), mesh->GetMaterial().Get());

  // The target is also the second input. The shared material has no _Color, so the shader's white
  // stands in: halfway from (1, 1, 1) to (1, 0, 0) is (1, 0.5, 0.5).
  mesh->OwnMaterial().Lerp(*shared, *mesh->GetMaterial(), 0.5f);
  Draw();
  EXPECT_THAT(At({}), Shows({1, 0.5f, 0.5f}));
}

TEST_F(Drawing, ScreenTrianglesAreClippedAndSeeTexelsWrittenLater) {
  Texture texture(TextureSettings{.size = {1, 2}, .isSmooth = false});
  Triangles quad{.material = LoadAsset<Material>("materials/particle"),
                 .texture = &texture,
                 .clip = Vector4(0, 0, 12, 24)};
  const Pixel white = Pixel::From(kWhite);
  quad.AddQuad({{0, 0, 0.5f}, {0, 0}, white}, {{24, 0, 0.5f}, {1, 0}, white},
               {{24, 24, 0.5f}, {1, 1}, white}, {{0, 24, 0.5f}, {0, 1}, white});
  Renderer().onDraw.Add(&texture, [&] { Renderer().DrawOnScreen(quad); });
  Draw();

  const Pixel green[] = {Pixel::From(kGreen)};
  // The texture was already used in a frame, so the new texel has to reach it again. It fills the
  // quad's upper half, of which the clip leaves the part left of 12.
  texture.Write({0, 1}, {1, 1}, std::as_bytes(std::span(green)));
  Draw();
  EXPECT_THAT(OnScreen({9, 21}), Shows(kGreen));
  EXPECT_THAT(OnScreen({9, 3}), Shows(kBlack));
  EXPECT_THAT(OnScreen({21, 21}), Shows(kBlack));
  EXPECT_THROW(texture.Write({0, 2}, {1, 1}, std::as_bytes(std::span(green))), Error);
}

TEST_F(Drawing, TheWorldIsDrawnSmallerAndScaledUpWhileTheScreensTrianglesStaySharp) {
  AddSquare({3, 0, 3}, kRed);
  // One pixel of the window wide, with the world behind it drawn at half its resolution.
  const float unitsPerPixel = 1080.0f / 180;
  Triangles line{.material = LoadAsset<Material>("materials/particle")};
  const Pixel white = Pixel::From(kWhite);
  // Six units make a pixel of the window, so 600 to 606 covers column 100 exactly. Drawn into the
  // half-size world instead, the line would spread over two columns.
  const float left = 100 * unitsPerPixel, right = 101 * unitsPerPixel;
  const Vector2 middle(0.5f, 0.5f);  // Of the particle's round spot.
  line.AddQuad({{left, 0, 0.5f}, middle, white}, {{right, 0, 0.5f}, middle, white},
               {{right, 1080, 0.5f}, middle, white}, {{left, 1080, 0.5f}, middle, white});
  Renderer().onDraw.Add(square.Get(), [&] { Renderer().DrawOnScreen(line); });
  Renderer().SetQualityLevel(0);
  Draw();

  EXPECT_FLOAT_EQ(Renderer().SceneScale(), 0.5f);
  EXPECT_EQ(picture.size, Vector2Int(320, 180));
  EXPECT_THAT(At({3, 0, 3}), Shows(kRed));
  for (const int y : {10, 90, 170}) {
    EXPECT_THAT(Rgb(picture.At(100, y).ToColor()), Shows(kWhite)) << y;
    EXPECT_THAT(Rgb(picture.At(99, y).ToColor()), Shows(kBlack)) << y;
    EXPECT_THAT(Rgb(picture.At(101, y).ToColor()), Shows(kBlack)) << y;
  }
}

TEST_F(Drawing, FollowsTheWindowsSize) {
  AddSquare({3, 0, 3}, kRed);
  Draw();
  GetSystem<Screen>().SetPixelSize({120, 90});
  Draw();
  EXPECT_EQ(picture.size, Vector2Int(120, 90));
  EXPECT_THAT(At({3, 0, 3}), Shows(kRed));
}

TEST_F(Drawing, ABrokenShaderIsNamedOnceAndTheRestIsDrawn) {
  const auto broken = GetSystem<Assets>().Add("shaders/broken", std::make_unique<Shader>("void ("));
  AddSquare({-3, 0, 0}, kRed)->OwnMaterial().SetShader(broken);
  AddSquare({3, 0, 0}, kGreen);
  Draw();
  // The second frame meets the broken shader again and must not add another error.
  Draw();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("shaders/broken"), HasSubstr("error"))));
  EXPECT_THAT(At({3, 0, 0}), Shows(kGreen));
}

TEST_F(Drawing, EveryShippedShaderCompiles) {
  for (const std::string& name : GetSystem<Assets>().Names("shaders/")) {
    const Shader& shader = *LoadAsset<Shader>(name);
    // Objects of a class derived from Shader are passed over.
    if (typeid(shader) != typeid(Shader)) continue;
    for (const char* defines :
         {"", "#define SHADOW_TAPS 1\n#define HAS_LightMap\n",
          "#define SHADOW_TAPS 4\n#define HAS_MainTex\n#define HAS_DepthTexture\n"}) {
      EXPECT_NE(shader.Compiled(defines), nullptr);
    }
  }
}

}  // namespace
}  // namespace tests
