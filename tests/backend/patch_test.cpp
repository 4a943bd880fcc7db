/*
 * Checks how ApplyPatch edits a JSON state in place from a patch whose "data" list holds entries
 * with a path, a type and new data. The tests parse kState afresh, apply what PatchOf builds and
 * compare the result as JSON text, so the order of members counts too. They cover entries that
 * build on earlier ones, the optional index of an array addition, and bad entries, which must
 * throw and leave the state as it was.
 */
#include "backend/patch.h"

#include "engine/base/error.h"

namespace backend {
namespace {

using engine::Value;

constexpr std::string_view kState = R"({"date":{"value":"a"},"mail":{"data":[{"n":1}]}})";

// fmt turns the doubled braces into single ones, so the entries land inside {"data":[...]}.
// Several entries come as one text, with their own commas between them.
Value PatchOf(std::string_view entries) {
  return Value::Parse(fmt::format(R"({{"data":[{}]}})", entries));
}

TEST(Patch, AppliesEntriesInOrder) {
  Value state = Value::Parse(kState);
  // The order matters: index 1 exists only once the first entry has appended {"n":2}, and the
  // second then turns that 2 into 3.
  ApplyPatch(state, PatchOf(R"({"path":"mail.data","type":"array","data":{"n":2}},
                               {"path":"mail.data.1.n","type":"primitive","data":3},
                               {"path":"date","type":"object","data":{"value":"b"}})"));
  EXPECT_EQ(state.ToJson(), R"({"date":{"value":"b"},"mail":{"data":[{"n":1},{"n":3}]}})");

  // An empty path means the whole state, so nothing of the old members remains.
  ApplyPatch(state, PatchOf(R"({"path":"","type":"object","data":{"all":1}})"));
  EXPECT_EQ(state.ToJson(), R"({"all":1})");
}

TEST(Patch, AnAdditionGoesOnlyWhereItsIndexSays) {
  const std::pair<const char*, const char*> additions[] = {
      {R"("index":1,)", R"([{"n":1},{"n":2}])"},  // The next place.
      {R"("index":0,)", R"([{"n":1}])"},          // Taken, by this very element sent before.
      {"", R"([{"n":1},{"n":2}])"},               // From an old client.
      {R"("index":null,)", R"([{"n":1},{"n":2}])"},
      {R"("index":5,)", R"([{"n":1},{"n":2}])"},  // Beyond what the server has.
  };
  for (const auto& [index, list] : additions) {
    Value state = Value::Parse(kState);
    // The index text brings its own trailing comma, so that an empty one still leaves valid JSON.
    ApplyPatch(state, PatchOf(fmt::format(
                          R"({{"path":"mail.data","type":"array",{}"data":{{"n":2}}}})", index)));
    EXPECT_EQ(state["mail"]["data"].ToJson(), list) << index;
  }
}

TEST(Patch, BadEntryThrowsAndChangesNothing) {
  // The brackets balance, so PatchOf can parse the entry outside EXPECT_THROW and the refusal has
  // to come from ApplyPatch.
  const std::string deep = std::string(124, '[') + std::string(124, ']');
  const std::string badEntries[] = {
      R"({"path":"nothing","type":"object","data":{}})",
      R"({"path":"date.","type":"object","data":{}})",
      R"({"path":"mail.data.1","type":"object","data":{}})",
      R"({"path":"mail.data.-1","type":"object","data":{}})",
      R"({"path":"mail.data.0x","type":"object","data":{}})",
      R"({"path":"mail.data.99999999999999999999","type":"object","data":{}})",
      R"({"path":"mail.data","type":"object","data":{"data":[]}})",
      R"({"path":"mail","type":"array","data":{}})",
      R"({"path":"mail.data","type":"array","data":[)" + deep + "]}",
      R"({"path":"mail.data","type":"array","index":-1,"data":{}})",
      R"({"path":"mail.data","type":"array","index":1.5,"data":{}})",
      R"({"path":"mail.data","type":"array","index":"1","data":{}})",
      R"({"path":"mail.data","type":"array","index":1e12,"data":{}})",
      R"({"path":"date","type":"merge","data":{}})",
      R"({"path":"date","type":"object"})",
      R"({"type":"object","data":{}})",
      "7",
  };
  for (const std::string& entry : badEntries) {
    Value state = Value::Parse(kState);
    // A valid entry goes first: if it were applied before the second one is refused, "date" would
    // come out empty and differ from kState.
    const Value patch = PatchOf(R"({"path":"date","type":"object","data":{}},)" + entry);
    EXPECT_THROW(ApplyPatch(state, patch), engine::Error) << entry;
    EXPECT_EQ(state.ToJson(), kState);
  }

  // The patch must have its "data" list; a record without one is refused rather than taken as no
  // entries.
  Value state;
  EXPECT_THROW(ApplyPatch(state, Value::Parse("{}")), engine::Error);
}

}  // namespace
}  // namespace backend
