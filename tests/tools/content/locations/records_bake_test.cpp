#include "../compiler_test.h"

namespace content {
namespace {

using testing::HasSubstr;

class RecordsBakeTest : public tests::CompilerTest {
 protected:
  CompileResult CompileWith(const std::string& nodes) {
    Write({
        {"kind.lua", R"(return ObjectData { id = 5, nameBuild = "" })"},
        {"here.lua", R"(return LocationData { locationID = 1, sceneName = "Here" })"},
        {"there.lua", R"(return LocationData { locationID = 2, sceneName = "There" })"},
        {"scenes/Here.lua", R"(
           local function thing(kind, id)
             return node "Thing" { kind { data = "kind", objectKey = "TRASH", globalID = id } }
           end
           local lasting = thing(InteractiveAnyObject, "TRASH_0")
           return node "Here" { LevelManager { locationData = "here" }, )" +
                                nodes + " }"},
    });
    return Compile();
  }
};

TEST_F(RecordsBakeTest, NamesWhatWouldGoWrongInTheGame) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(thing(InteractiveGameObject, "TRASH_1"))", "can never be removed"},
      {R"(lasting, lasting)", "repeats the globalID TRASH_0"},
      {R"(lasting, thing(InteractiveGameObject, "GROW_1"))", "needs a globalID"},
      {R"(lasting, MoveToScene { nextLocation = "there" })", "has no transition"},
  };
  for (const auto& [nodes, problem] : cases) {
    EXPECT_THAT(CompileWith(nodes).problems, testing::Contains(HasSubstr(problem))) << nodes;
  }
  EXPECT_THAT(CompileWith("lasting").problems, testing::IsEmpty());
}

}  // namespace
}  // namespace content
