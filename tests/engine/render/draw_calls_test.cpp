/*
 * Checks how draws are grouped into instances and how shader programs are looked up and fed. The
 * grouping test works on bare MeshDraw records, without the render fixture. The others run on
 * RenderTest: two ask a loaded shader for programs and count what is built or sent, and the last
 * draws whole frames and reads colours back, to show that the saved work changes nothing in the
 * picture.
 */
#include "engine/render/gl/program.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"
#include "engine/render/pipeline/painter.h"
#include "tests/support/render_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

// Gives the groups as indices into all, so that expectations can name draws by number. The light
// map is the key handed to the grouper; mesh, part and mirroring it has to tell apart itself.
std::vector<std::vector<int>> Grouped(InstanceGrouper& grouper, const std::vector<MeshDraw>& all,
                                      std::initializer_list<int> picked) {
  std::vector<const MeshDraw*> draws;
  for (const int index : picked) draws.push_back(&all[index]);
  std::vector<std::vector<int>> groups;
  for (const Instances& instances :
       grouper.Group(draws, [](const MeshDraw& draw) { return std::size_t(draw.lightMap); })) {
    std::vector<int>& group = groups.emplace_back();
    // The pointers lead into all, so subtracting its start gives back the index.
    for (const MeshDraw* draw : instances) group.push_back(static_cast<int>(draw - all.data()));
  }
  return groups;
}

TEST(InstanceGrouper, GroupsInTheOrderOfEachFirstAndForgetsEarlierCalls) {
  const Mesh a, b;
  std::vector<MeshDraw> all = {{.mesh = &a}, {.mesh = &b}, {.mesh = &a}, {.mesh = &a, .part = 1},
                               {.mesh = &b}, {.mesh = &a}};
  all[5].lightMap = 2;  // Which the key sets apart.
  all.push_back({.mesh = &a, .matrix = glm::scale(Matrix(1), Vector3(-1, 1, 1))});  // Mirrored.
  InstanceGrouper grouper;
  EXPECT_THAT(Grouped(grouper, all, {0, 1, 2, 3, 4, 5, 6}),
              ElementsAre(ElementsAre(0, 2), ElementsAre(1, 4), ElementsAre(3), ElementsAre(5),
                          ElementsAre(6)));
  // Draw 4 comes first here, so its mesh leads, and 0 and 5 from the call before must not turn up
  // again.
  EXPECT_THAT(Grouped(grouper, all, {4, 2, 1}), ElementsAre(ElementsAre(4, 1), ElementsAre(2)));
  EXPECT_THAT(Grouped(grouper, all, {}), ElementsAre());
}

using DrawCalls = RenderTest;

TEST_F(DrawCalls, AProgramKeyStandsForItsDefinesAndTextures) {
  const Texture first(TextureSettings{.size = {1, 1}}), second(TextureSettings{.size = {1, 1}});
  ShaderProperties none, main, light;
  main.SetTexture("_MainTex", const_cast<Texture*>(&first));
  light.SetTexture("_LightMap", const_cast<Texture*>(&second));
  ShaderProperties unset;
  unset.SetTexture("_MainTex", nullptr);
  // A float that is set must leave the key as it is, too.
  unset.SetFloat("_Sway", 1);

  const std::size_t plain = ProgramKey("", none, none);
  EXPECT_EQ(ProgramKey("", unset, none), plain) << "only textures that are set count";
  EXPECT_NE(ProgramKey("#define SHARPENS\n", none, none), plain);
  EXPECT_NE(ProgramKey("", main, none), plain);
  EXPECT_NE(ProgramKey("", main, none), ProgramKey("", light, none));
  EXPECT_NE(ProgramKey("", main, light), ProgramKey("", light, main)) << "in another order";
  ShaderProperties other = main;
  other.SetTexture("_MainTex", const_cast<Texture*>(&second));
  EXPECT_EQ(ProgramKey("", other, none), ProgramKey("", main, none)) << "whichever texture";

  const Shader& shader = *LoadAsset<Shader>("shaders/unlit");
  int built = 0;
  const auto defines = [&] {
    ++built;
    return std::string("#define HAS_MainTex\n");
  };
  const gl::Program* program = shader.Compiled(ProgramKey("", main, none), defines);
  EXPECT_EQ(shader.Compiled(ProgramKey("", main, none), defines), program);
  // The second request finds the program by its key, so the defines are not put together again.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(program, shader.Compiled("#define HAS_MainTex\n"));
}

TEST_F(DrawCalls, EachProgramSendsAUniformOnlyWhenItHasChanged) {
  const Shader& shader = *LoadAsset<Shader>("shaders/unlit");
  const gl::Program& one = *shader.Compiled("");
  const gl::Program& other = *shader.Compiled("#define HAS_MainTex\n");
  ShaderProperties values;
  values.SetColor("_Color", kRed);

  one.Use({&values, &shader.Defaults()});
  const int sent = one.UniformsSent();
  EXPECT_GT(sent, 0);
  one.Use({&values, &shader.Defaults()});
  EXPECT_EQ(one.UniformsSent(), sent);

  ShaderProperties green;
  green.SetColor("_Color", kGreen);
  // Earlier sets win over later ones: green hides the red in values, and just _Color differs from
  // the last use, hence one more.
  one.Use({&green, &values, &shader.Defaults()});
  EXPECT_EQ(one.UniformsSent(), sent + 1);
  one.Use({&values, &shader.Defaults()});
  EXPECT_EQ(one.UniformsSent(), sent + 2) << "back to red";

  other.Use({&values, &shader.Defaults()});
  EXPECT_GT(other.UniformsSent(), 0) << "which the first program's values do not spare";
}

TEST_F(DrawCalls, DrawsOfOneShaderInTurnKeepTheirOwnValues) {
  AddSquare({-3, 0, 0}, kRed);
  AddSquare({0, 0, 0}, kGreen);
  AddSquare({3, 0, 0}, kRed)->GetNode().SetLocalScale(Vector3(0.5f));
  // The second frame starts with the program still holding what the first one left in it.
  for (int frame = 0; frame < 2; ++frame) {
    Draw();
    EXPECT_THAT(At({-3, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({0, 0, 0}), Shows(kGreen));
    EXPECT_THAT(At({3, 0, 0}), Shows(kRed));
  }
}

}  // namespace
}  // namespace tests
