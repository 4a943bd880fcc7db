/*
 * Builds models from short JSON descriptions of shapes and follows them along the way they take to
 * the screen: shape to geometry, model to glTF bytes and back, bytes to a loaded mesh. Geometry is
 * judged by its signed volume, which shows holes and inverted triangles alike. The chest model
 * serves both the round trip and the loading tests, where its written bytes are damaged on
 * purpose.
 */
#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/models/mesh.h"
#include "tests/support/world_test.h"
#include "tools/content/shapes/gltf_writer.h"
#include "tools/content/shapes/shape_model.h"

namespace content {
namespace {

using engine::Geometry;
using engine::ModelData;
using engine::Vector3;
using testing::HasSubstr;
using testing::ThrowsMessage;
using tests::IsNear;

// The settings are spliced in after the body as further members of the top-level object, so
// passing others replaces the default that turns occlusion off. Doubled braces are literal ones to
// fmt.
ModelData Build(std::string_view shapes, std::string_view settings = R"("occlusion": 0)") {
  return BuildShapeModel(engine::Value::Parse(
      fmt::format(R"({{"body": {{"$shape": "group", "shapes": [{}]}}, {}}})", shapes, settings)));
}

/// A chest whose lid is a joint of two materials, with a clip that opens it.
ModelData Chest() {
  // The first box belongs to the root joint. The lid has its own origin at (0.25, 1, 0), turned by
  // 30 degrees, and the places and keys inside it are relative to that.
  return Build(R"({"$shape": "box", "size": [1, 1, 1]},
                  {"$shape": "group", "name": "Lid", "at": [0.25, 1, 0], "turn": [0, 30, 0], "shapes": [
                    {"$shape": "blob", "size": [1, 1, 1], "at": [2, 0, 0], "paint": {"color": ["#C8553D"]}},
                    {"$shape": "box", "size": [1, 1, 1], "paint": {"material": "glow"}}]})",
               R"("clips": [{"name": "Open", "length": 1, "loop": true,
                             "events": [{"name": "Creak", "time": 0.25}],
                             "joints": [{"joint": "Lid", "turn": [[0, 0, 0, 0], [-90, 0, 0, 0.5]],
                                         "move": [[0, 0, 0, 0], [1, 0, 0, 0.5]]}]}])");
}

/// The volume inside the triangles, which is negative if they face inwards. Fails the test for a
/// normal that disagrees with its triangle.
float CheckedVolume(const Geometry& geometry) {
  const Geometry::Indices indices = geometry.AllIndices();
  float volume = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    // Measured from afar, so that a hole shows.
    const auto corner = [&](int k) {
      // Moving the origin changes the sum only if the surface is open. Unmoved, a missing face
      // whose plane runs through the origin would add nothing and go unnoticed.
      return geometry.positions[indices[i + k]] + Vector3(3, 5, 7);
    };
    // The cross product is twice the triangle's area along its facing, so its dot product with a
    // corner, divided by 6, is the signed volume of the tetrahedron down to the origin.
    const Vector3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    EXPECT_GT(glm::dot(facing, geometry.normals[indices[i]]), 0);
    volume += glm::dot(corner(0), facing) / 6;
  }
  return volume;
}

TEST(Shapes, AreClosedAndFaceOutwardsAlsoWhenMirrored) {
  // Each text continues after "$shape":, so it starts with the bare name of the shape. The
  // expected volumes come from geometry: the four-sided lathe is a pyramid on a square of area 2
  // with height 3, so 2 * 3 / 3 = 2, and the tube has that same square section over a length of 3,
  // so 6.
  const std::pair<std::string_view, float> cases[] = {
      {R"("box", "size": [1, 2, 3])", 6},
      {R"("box", "size": [2, 2, 2], "bevel": 0.1)", 7.885f},
      {R"("blob", "size": [2, 2, 2], "detail": 1)", 2.536f},
      {R"("blob", "size": [2, 2, 2], "detail": 2, "paint": {"smooth": 1})", 3.659f},
      {R"("lathe", "sides": 4, "profile": [{"radius": 1, "height": 0}, {"radius": 0, "height": 3}])",
       2},
      {R"("tube", "sides": 4, "path": [[0, 0, 0, 1], [0, -1, 0, 1], [0, -3, 0, 1]])", 6},
      {R"("extrusion", "depth": 2, "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])",
       6},
      {R"("extrusion", "depth": 2, "bevel": 0.1, "outline": [[0, 0], [2, 0], [2, 2], [0, 2]])",
       7.923f},
  };
  for (const auto& [shape, volume] : cases) {
    // A scale of -1 turns every triangle inside out unless the builder swaps its corners back. The
    // volume would then come out negative, so both sides expect the same positive number.
    for (const int side : {1, -1}) {
      const std::string text = fmt::format(R"({{"scale": [{}, 1, 1], "$shape": {}}})", side, shape);
      SCOPED_TRACE(text);
      EXPECT_NEAR(CheckedVolume(Build(text).nodes[0].geometry), volume, 0.01f);
    }
  }
}

TEST(Shapes, OcclusionDarkensOnlyWhatIsSheltered) {
  // Both small boxes reach from the floor to a height of 0.2. The slab spans x from 2.5 to 5.5
  // with its underside at 0.55, so it covers the second box and is far from the first.
  const ModelData model = Build(R"(
      {"$shape": "group", "name": "Open", "at": [-4, 0.1, 0], "shapes": [{"$shape": "box", "size": [0.4, 0.2, 0.4]}]},
      {"$shape": "group", "name": "Sheltered", "at": [4, 0.1, 0], "shapes": [{"$shape": "box", "size": [0.4, 0.2, 0.4]}]},
      {"$shape": "box", "at": [4, 0.6, 0], "size": [3, 0.1, 3]})",
                                R"("occlusion": 1)");
  const auto brightness = [&](std::string_view node, Vector3 normal) {
    const Geometry& geometry = model.FindNode(node)->geometry;
    // Takes the first vertex with exactly this normal. If there is none, the index is the number
    // of normals and `at` throws instead of reading past the colours.
    return geometry.colors
        .at(std::ranges::find(geometry.normals, normal) - geometry.normals.begin())
        .g;
  };
  EXPECT_GT(brightness("Open", engine::kUp), 0.95f);
  EXPECT_LT(brightness("Open", engine::kRight), 0.85f) << "the floor shades it";
  EXPECT_LT(brightness("Sheltered", engine::kUp), 0.7f);
}

TEST(Shapes, MistakesAreNamed) {
  // Faces count points from 1: with a single point, 1 is valid and 2 is the first that is missing.
  const std::pair<std::string_view, std::string> cases[] = {
      {R"({"$shape": "box", "size": [1, 1, 1], "bevle": 1})", "bevle"},
      {R"({"$shape": "faces", "points": [[0, 0, 0]], "faces": [[1, 2, 3]]})", "no point 2"},
      {R"({"$shape": "group", "name": "Arm"}, {"$shape": "group", "name": "Arm"})", "two joints"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Build(mistake.first); },
                ThrowsMessage<engine::Error>(HasSubstr(mistake.second)));
  }
}

TEST(Gltf, KeepsJointsPartsColoursAndClips) {
  const ModelData written = Chest();
  const ModelData read = engine::ReadGltf(WriteGltf(written));

  const engine::ModelNode& lid = *read.FindNode("Lid");
  const Geometry& original = written.FindNode("Lid")->geometry;
  EXPECT_EQ(read.nodes.at(lid.parent).name, "Body");
  EXPECT_THAT(lid.position, IsNear(Vector3(0.25f, 1, 0), 1e-5f));
  EXPECT_LT(engine::Angle(lid.rotation, engine::Euler(0, 30, 0)), 0.1f);
  EXPECT_THAT(lid.materials, testing::ElementsAre("lit", "glow"));
  // Positions and indices must survive bit for bit, while normals and colours may be rounded on
  // the way.
  EXPECT_EQ(lid.geometry.positions, original.positions);
  EXPECT_EQ(lid.geometry.parts, original.parts);
  EXPECT_THAT(lid.geometry.normals[0], IsNear(original.normals[0], 1e-5f));
  EXPECT_NEAR(lid.geometry.colors[0].g, original.colors[0].g, 1e-3f);

  const engine::Motion& open = *read.FindMotion("Open");
  const engine::JointTrack& track = open.tracks.at(0);
  EXPECT_TRUE(open.isLooping);
  EXPECT_EQ(open.length, 1);
  EXPECT_EQ(open.events.at(0).name, "Creak");
  EXPECT_EQ(open.events.at(0).time, 0.25f);
  // Keys are relative to the joint's rest pose, so the clip's -90 about x arrives combined with
  // the lid's own 30 about y.
  EXPECT_LT(engine::Angle(track.rotation.Sample(0.5f, {}), engine::Euler(-90, 30, 0)), 0.1f);
  // The move is 1 at 0.5 s and back at 0 when the loop ends at 1 s. At 0.75 s it is 0.5, which on
  // top of the resting 0.25 gives 0.75.
  EXPECT_THAT(track.position.Sample(0.75f, {}), IsNear(Vector3(0.75f, 1, 0), 0.01f));
  // A time past the end holds the last key, which for this loop is the resting place again.
  EXPECT_THAT(track.position.Sample(9, {}), IsNear(lid.position, 1e-5f));
}

class ModelAssets : public tests::WorldTest {
 protected:
  /// The mesh "Lid" of a model with these bytes.
  engine::Ref<engine::Mesh> LoadLid(std::string bytes) {
    // The mesh refers to the model and the model to the bytes, so an error in the bytes has to
    // travel up through both. The test calls this repeatedly and relies on new bytes taking the
    // place of the old.
    auto& assets = engine::GetSystem<engine::Assets>();
    assets.AddFile("chest.glb", std::move(bytes));
    assets.AddJson("models/chest", R"({"$type": "Model", "file": "chest.glb"})");
    assets.AddJson("lid", R"({"$type": "Mesh", "model": "models/chest", "node": "Lid"})");
    return assets.Load<engine::Mesh>("lid");
  }
};

TEST_F(ModelAssets, ABrokenFileIsAnErrorThatNamesTheModel) {
  const std::string sound = WriteGltf(Chest());
  const auto altered = [&](std::string_view from, std::string_view to) {
    // If the writer's output no longer contains `from`, `find` gives npos and `replace` throws, so
    // an outdated pattern can't pass as a broken file.
    return std::string(sound).replace(sound.find(from), from.size(), to);
  };
  // Each replacement is as long as what it replaces, so the lengths stored in the binary container
  // still hold and it is the altered JSON value that must be noticed.
  const std::string broken[] = {
      "",
      "not a model",
      sound.substr(0, sound.size() / 2),
      altered(R"(288,"byteOffset":288)", R"(2,"byteOffset":99999)"),
      altered(R"("count":24,)", R"("count":12,)"),
      altered(R"("children":[1])", R"("children":[0])"),
      altered(R"("mesh":1)", R"("mesh":7)"),
  };
  for (const std::string& bytes : broken) {
    EXPECT_THAT([&] { LoadLid(bytes); }, ThrowsMessage<engine::Error>(HasSubstr("models/chest")));
  }
  // The intact bytes must still load after all those failures. In the lid's own space the blob is
  // centred at x = 2 and 1 wide, so it ends near 2.5.
  EXPECT_NEAR(LoadLid(sound)->GetBounds().max.x, 2.5f, 0.05f);
}

TEST(Mesh, CombinesGeometryAndRefusesStrayIndices) {
  const Geometry box = Build(R"({"$shape": "box", "size": [1, 1, 1]})").nodes[0].geometry;
  engine::Mesh mesh(box);
  const int version = mesh.Version();

  Geometry both = box;
  // The copy is mirrored and twice as wide: it reaches from x = 3 to 5 and has volume 2, making 3
  // with the first box. Without turning its triangles back the sum would be -1.
  both.Append(box, glm::scale(glm::translate(engine::Matrix(1), {4, 0, 0}), {-2, 1, 1}), 1);
  mesh.SetGeometry(both);
  EXPECT_NE(mesh.Version(), version);
  EXPECT_EQ(mesh.GetGeometry().parts.size(), 2u);
  EXPECT_EQ(mesh.GetBounds().max.x, 5);
  EXPECT_NEAR(CheckedVolume(mesh.GetGeometry()), 3, 1e-3f);

  // Far beyond the vertices of two boxes, so the mesh must refuse the geometry.
  both.parts[0][0] = 1000;
  EXPECT_THROW(mesh.SetGeometry(both), engine::Error);
}

}  // namespace
}  // namespace content
