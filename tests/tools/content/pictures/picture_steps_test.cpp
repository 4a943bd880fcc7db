/*
 * Compiles images, shaders, a sky and baked lights from small sources. It checks that broken files
 * are named, and reads single texels back from the mounted output to see that rows, sky faces and
 * light sets came out in the right order.
 */
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/materials/texture.h"
#include "tests/tools/content/compiler_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using PictureSteps = CompilerTest;

TEST_F(PictureSteps, BrokenImagesAndShadersAreNamed) {
  // The image has a valid signature with no image behind it, one shader includes a file that is
  // not there, and the other includes itself, which must end in a problem and not in endless
  // reading.
  Write({{"torn.png", "\x89PNG\r\n\x1a\n and no more"},
         {"lost.glsl", "#include \"_nowhere.glsl\""},
         {"loop.glsl", "#include \"loop.glsl\""}});
  // Exactly three problems are expected, in any order, and the one for the lost include has to
  // name both files.
  EXPECT_THAT(Compile().problems,
              UnorderedElementsAre(HasSubstr("torn.png"), HasSubstr("loop.glsl"),
                                   AllOf(HasSubstr("lost.glsl"), HasSubstr("_nowhere.glsl"))));
}

TEST_F(PictureSteps, ImagesAndSkiesAreTheRightWayUp) {
  Image image({1, 2});
  // One texel of the two is white, so an image flipped on the way would show it at (0, 0).
  image.At(0, 1) = Pixel::From(kWhite);
  image.SavePng(folders.source / "flag.png");
  Write({{"sky.lua", R"(return Sky { zenith = "#0000FF", middle = "#00FF00", horizon = "#FF0000",
                                     size = 1 })"}});
  ASSERT_THAT(Compile().problems, IsEmpty());

  const World world;
  MountContent(folders.output);
  EXPECT_EQ(LoadAsset<Texture>("flag")->TexelAt(0, 1), kWhite);
  // With a size of 1 a face is a single pixel, so the index is the number of the face: 2 looks up
  // and shows the blue zenith, 3 looks down and shows the horizon's red.
  const auto* faces = reinterpret_cast<const Pixel*>(LoadAsset<Texture>("sky")->Texels().data());
  EXPECT_EQ(faces[2], Pixel::From({0, 0, 1}));
  EXPECT_EQ(faces[3], Pixel::From({1, 0, 0}));
}

// The slab is used twice, the second time 1 unit lower and at half size, with the lights 3 units
// above the origin. The upper slab thus stands between them and the lower one.
TEST_F(PictureSteps, EachLightSetIsBakedWithItsShadows) {
  // One triangle that faces up, and a smaller one in its shadow.
  Write({{"materials/lit.lua", R"(return Material { shader = "lit" })"},
         {"lit.glsl", ""},
         {"slab.gltf", R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
            "nodes": [{"name": "Slab", "mesh": 0}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
            "bufferViews": [{"buffer": 0, "byteLength": 36}],
            "buffers": [{"byteLength": 36, "uri":
              "data:application/octet-stream;base64,AAAAwAAAAAAAAADAAAAAAAAAAAAAAABAAAAAQAAAAAAAAADA"}]})"},
         {"room.lua", R"(
            local function lights(name, color, active)
              return node(name) { active = active, position = { 0, 3, 0 }, LightSet { surfaces = ref "Walls" },
                Light { type = "Point", color = color, range = 20, isBaked = true } }
            end
            return node "Room" { lights("Day", "#FF0000", true), lights("Night", "#0000FF", false),
              node "Walls" { use "slab/nodes" {}, use "slab/nodes" { position = { 0, -1, 0 }, scale = { 0.5, 1, 0.5 } } } })"}});
  ASSERT_THAT(Compile().problems, IsEmpty());

  const World world;
  MountContent(folders.output);
  const Ref<Node> room = LoadAsset<Node>("room")->Instantiate();
  // Looks up the current light map on each call, so the same function sees the other set once
  // "Night" is on.
  const auto lightAt = [](int vertex) {
    return Environment::Current().lightMaps.at(0)->TexelAt(vertex, 0);
  };
  EXPECT_GT(lightAt(0).r, 0.25f);
  // The light of "Day" is pure red. Any blue would mean that the inactive "Night" had been mixed
  // in.
  EXPECT_EQ(lightAt(0).b, 0);
  // A slab has three vertices, so number 3 is the first one of the lower slab, which lies in
  // shadow.
  EXPECT_LT(lightAt(3).r, lightAt(0).r * 0.6f);

  // "Day" is not switched off: activating a set is enough to bring its light map into use.
  room->Find("Night")->SetActive(true);
  EXPECT_GT(lightAt(0).b, 0.25f);
}

}  // namespace
}  // namespace tests
