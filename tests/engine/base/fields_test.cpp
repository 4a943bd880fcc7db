/*
 * Checks how described types are read from and written to JSON, and the JSON parser below them.
 * The same Describe serves two ways of reading: FromJson takes a save and is lenient, while
 * FromContent takes authored content and is strict. A Mends passed to FromJson makes it repair
 * more and note what it changed. Plot and Seed carry plain fields, Tool and its children carry
 * polymorphic ones, and the Json tests at the end work on Value alone.
 */
#include "engine/base/fields/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Season { Spring, Autumn = 2 };

struct Seed {
  static void Describe(Fields<Seed>& fields) {
    fields.Optional("count", &Seed::count);
    fields.Optional("kind", &Seed::kind);
    // The hook belongs to mending reads: without a Mends, a seed of kind "weed" is read as it
    // stands.
    fields.Mend(&Seed::Mend);
  }

  /// A save may only hold the kinds that are sown now.
  static void Mend(Seed& seed, Mends& mends) {
    if (seed.kind != "weed") return;
    mends.Note("there is no seed weed");
    seed.kind.clear();
  }

  int count = 5;
  std::string kind;
};

// The initialisers differ from zero on purpose of the tests: water 0.1, season Autumn and a seed's
// count of 5 show whether a missing member was zeroed or left alone.
struct Plot {
  static void Describe(Fields<Plot>& fields) {
    fields.Required("name", &Plot::name);
    fields.Optional("water", &Plot::water).Within(0, 1);
    fields.Optional("season", &Plot::season);
    fields.Optional("corner", &Plot::corner);
    fields.Optional("spare", &Plot::spare);
    fields.Optional("seeds", &Plot::seeds);
  }

  std::string name;
  float water = 0.1f;
  Season season = Season::Autumn;
  Vector3 corner;
  std::shared_ptr<Seed> spare;
  std::vector<Seed> seeds;
};

struct Tool : Object {
  static void Describe(Fields<Tool>& fields) { fields.Optional("weight", &Tool::weight); }

  int weight = 0;
};

struct Spade : Tool {
  static void Describe(Fields<Spade>& fields) {
    // Brings in the fields of Tool ahead of its own, so "weight" is written before "depth".
    fields.Base<Tool>();
    fields.Optional("depth", &Spade::depth);
  }

  int depth = 0;
};
ENGINE_REGISTER(Spade);

struct Rake : Tool {};
ENGINE_REGISTER(Rake);

// Reads as authored content is read, with a linker that resolves no reference, so it suits types
// without any.
template <class T>
T FromContent(std::string_view json) {
  struct : Linker {
    Object* Resolve(const Value&, const Fits&) override { return nullptr; }
  } linker;
  // Starts from the initialisers, which is why a member missing from content keeps them.
  T result;
  Codec<T>::Read(result, Value::Parse(json), {&linker});
  return result;
}

TEST(Fields, JsonKeepsOrderAndWritesAnAbsentRecordAsADefaultOne) {
  // Three values that JSON cannot hold or that are absent: the stray byte \xFF becomes a
  // replacement character, NAN becomes 0, and the null spare is written as a Seed with its initial
  // count of 5.
  const Plot plot{.name = "Грядка \"1\"\n\xFF", .corner = {1.5f, NAN, 1e20f}, .seeds = {{2}}};
  const std::string json = ToJson(plot);
  EXPECT_EQ(
      json,
      R"({"name":"Грядка \"1\"\n�","water":0.1,"season":2,)"
      R"("corner":{"x":1.5,"y":0,"z":1e+20},"spare":{"count":5,"kind":""},"seeds":[{"count":2,"kind":""}]})");
  // The text is stable from here on: what was replaced when writing reads back and is written the
  // same way.
  EXPECT_EQ(ToJson(FromJson<Plot>(json)), json);
}

TEST(Fields, AMissingMemberIsZeroInASaveAndKeepsItsInitialiserInContent) {
  // In a save an unknown member is ignored and a missing one is zero, not its initialiser. Even
  // the absent spare is made, with count 0 rather than 5, and 1e99 is held to the largest int.
  const auto saved = FromJson<Plot>(R"({"unknown":1,"seeds":[{},{"count":1e99}]})");
  EXPECT_EQ(saved.water, 0);
  EXPECT_EQ(saved.season, Season::Spring);
  EXPECT_EQ(saved.spare->count, 0);
  EXPECT_EQ(saved.seeds[0].count, 0);
  EXPECT_EQ(saved.seeds[1].count, std::numeric_limits<int>::max());

  // Content may write an enum by name and a vector as a list, where a save has a number and a
  // record.
  const auto authored = FromContent<Plot>(R"({"name":"a","season":"Spring","corner":[1,2,3]})");
  EXPECT_EQ(authored.water, 0.1f);
  EXPECT_EQ(authored.season, Season::Spring);
  EXPECT_EQ(authored.corner, Vector3(1, 2, 3));
}

TEST(Fields, MistakesInContentAreNamed) {
  // The message leads to the mistake field by field. Places in a list count from 1 in content, so
  // the second seed is "seeds: 2"; errors and notes about a save count from 0.
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", R"(the field "name" is required)"},
      {R"({"name":"a","wader":1})", R"(unknown field "wader")"},
      {R"({"name":"a","season":"Monsoon"})", R"(season: Season has no value "Monsoon")"},
      {R"({"name":"a","corner":[1,2]})", "corner: expected 3 numbers"},
      {R"({"name":"a","seeds":[{},{"count":1.5}]})", "seeds: 2: count: expected a whole number"},
      {R"({"name":7})", "name: expected a text, found a number"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { FromContent<Plot>(json); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST(Fields, AMendingReadKeepsWhatItCanAndNamesWhatItChanged) {
  struct Case {
    const char* json;
    std::vector<std::string> notes;
    std::function<bool(const Plot&)> isMended;
  };
  // Out-of-range numbers move to the nearest bound, as -1e9 to 0 for water and 1e99 to the largest
  // float. A value of the wrong kind reads as missing, so as zero or empty. A list for "corner" is
  // such a wrong kind here, though content allows it.
  const Case cases[] = {
      {R"({"water":-1e9,"corner":{"x":2,"y":1e99}})",
       {"water: -1000000000 is out of range, so it reads as 0",
        "corner.y: 1e+99 is out of range, so it reads as 3.4028235e+38"},
       [](const Plot& plot) { return plot.water == 0 && plot.corner.x == 2; }},
      {R"({"name":7,"corner":[1,2,3],"spare":null})",
       {"name: expected a text, found a number, so it reads as missing",
        "corner: expected a record, found a list, so it reads as missing", "spare: it is null"},
       [](const Plot& plot) { return plot.name.empty() && plot.spare->count == 0; }},
      {R"({"water":0.5,"seeds":[{"count":3,"kind":"weed"},7,null,{"count":4}]})",
       {"seeds.0: there is no seed weed",
        "seeds.1: expected a record, found a number, so it reads as missing",
        "seeds.2: it is null"},
       [](const Plot& plot) {
         // Bad elements keep their place as empty ones, so the list still has four and the last
         // seed stays at index 3.
         return plot.water == 0.5f && plot.seeds.size() == 4 && plot.seeds[0].count == 3 &&
                plot.seeds[0].kind.empty() && plot.seeds[3].count == 4;
       }},
      {R"({"name":"a","water":1,"seeds":[{"kind":"bean"}]})",
       {},
       [](const Plot& plot) { return plot.water == 1 && plot.seeds[0].kind == "bean"; }},
  };
  for (const Case& each : cases) {
    // Made anew for each case, so that Notes holds the notes of that case alone.
    Mends mends;
    const auto plot = FromJson<Plot>(each.json, &mends);
    EXPECT_EQ(mends.Notes(), each.notes) << each.json;
    EXPECT_TRUE(each.isMended(plot)) << each.json;
  }

  // Mends that leave the kinds alone refuse a wrong one, and take null for nothing as ever.
  Mends numbersOnly(/*areKindsMended=*/false);
  EXPECT_THAT([&] { FromJson<Plot>(R"({"seeds":[{"kind":5}]})", &numbersOnly); },
              ThrowsMessage<Error>(HasSubstr("seeds: 0: kind: expected a text")));
  // The number is mended and noted, while both nulls pass without a note.
  FromJson<Plot>(R"({"water":-1,"spare":null,"seeds":[null]})", &numbersOnly);
  EXPECT_THAT(numbersOnly.Notes(),
              testing::ElementsAre("water: -1 is out of range, so it reads as 0"));

  // Without mends, a wrong kind is refused and a number is only kept within the range.
  EXPECT_THROW(FromJson<Plot>(R"({"name":7})"), Error);
  // The range still holds without a Mends: 9 becomes 1 with nothing to tell of it. Content with
  // such a number is refused instead, as the last check shows.
  EXPECT_EQ(FromJson<Plot>(R"({"water":9,"seeds":[{"kind":"weed"}]})").water, 1);
  EXPECT_EQ(FromJson<Plot>(R"({"seeds":[{"kind":"weed"}]})").seeds[0].kind, "weed");
  EXPECT_THAT([] { FromContent<Plot>(R"({"name":"a","water":2})"); },
              ThrowsMessage<Error>(HasSubstr("water: expected a number from 0 to 1, found 2")));
}

TEST(Fields, PolymorphicObjectsKeepTheirTypeThroughACopy) {
  using Tools = std::vector<std::unique_ptr<Tool>>;
  const char* json = R"([{"$type":"Spade","weight":2,"depth":3},{"$type":"Rake","weight":1}])";
  // The list holds pointers to Tool, so the copy keeps "depth" only if the real type is carried
  // along by "$type". Comparing with the source text also checks the order of the fields.
  EXPECT_EQ(ToJson(DeepCopy(FromContent<Tools>(json))), json);
  // A type name that is not a Tool's is refused, even in well-formed content.
  EXPECT_THROW(FromContent<Tools>(R"([{"$type":"Node"}])"), Error);
}

TEST(Json, BadTextAndDeepNestingAreErrors) {
  // Must end in an error by the depth limit, before recursion could use up the stack.
  EXPECT_THAT([] { Value::Parse(std::string(100'000, '[')); },
              ThrowsMessage<Error>(HasSubstr("nests deeper")));
  // Besides broken syntax, the list holds text that is not valid Unicode: lone halves of a
  // surrogate pair written as escapes, and raw bytes that are overlong, encode a surrogate, exceed
  // U+10FFFF or stop short. A comment and text after the value are refused too.
  for (const char* text : {"",
                           "{\"a\":",
                           "[1] x",
                           "\"\xFF\"",
                           "[1,]",
                           "{\"a\":1,}",
                           "01",
                           "1.",
                           ".5",
                           "-",
                           "1e",
                           "+1",
                           "tru",
                           "nul",
                           "'a'",
                           "{a:1}",
                           "\"a",
                           "\"\\x\"",
                           "\"\\u12\"",
                           "\"\\u+123\"",
                           "\"\\uDC00\"",
                           "\"\\uD800\"",
                           "\"\\uD800\\u0041\"",
                           "\"\t\"",
                           "\"\xC0\x80\"",
                           "\"\xED\xA0\x80\"",
                           "\"\xF4\x90\x80\x80\"",
                           "\"\xE2\x82\"",
                           "[1 2]",
                           "{\"a\" 1}",
                           "// x\n1"}) {
    EXPECT_THROW(Value::Parse(text), Error) << text;
  }
  // The limit itself is still allowed, so exactly kMaxDepth nested lists parse.
  EXPECT_NO_THROW(
      Value::Parse(std::string(Value::kMaxDepth, '[') + std::string(Value::kMaxDepth, ']')));
}

TEST(Json, ReadsEveryKindOfValue) {
  // The name "a" occurs twice. Looking it up finds the first, the list, while the record keeps
  // both.
  const Value value = Value::Parse(
      " {\"a\": [1, -2, 3.5, -0.25e2, 1E3, 9223372036854775807, 9223372036854775808, "
      "-9223372036854775809],"
      "\n\t\"b\": {\"t\": true, \"f\": false, \"n\": null, \"e\": {}, \"l\": []},"
      " \"s\": \"q\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\u20AC\\ud83c\\udf3b "
      "\xD0\xBB\xF0\x9F\x8C\xBB\", \"a\": 1} ");
  const Value::List& numbers = value["a"].AsList();
  EXPECT_EQ(numbers[0].AsInteger(), 1);
  EXPECT_EQ(numbers[1].AsInteger(), -2);
  EXPECT_EQ(numbers[2].AsNumber(), 3.5);
  EXPECT_EQ(numbers[3].AsNumber(), -25);
  // Written with an exponent, 1E3 is not an integer though its value is whole; AsNumber still
  // gives 1000.
  EXPECT_FALSE(numbers[4].IsInteger());
  EXPECT_EQ(numbers[4].AsNumber(), 1000);
  // The largest 64-bit integer stays exact. One more no longer fits and becomes a floating-point
  // number, as does one below the smallest.
  EXPECT_EQ(numbers[5].AsInteger(), 9223372036854775807);
  EXPECT_FALSE(numbers[6].IsInteger()) << "too large to be whole";
  EXPECT_EQ(numbers[6].AsNumber(), 9223372036854775808.0);
  EXPECT_EQ(numbers[7].AsNumber(), -9223372036854775809.0);
  EXPECT_TRUE(value["b"]["t"].AsBool());
  EXPECT_FALSE(value["b"]["f"].AsBool());
  EXPECT_TRUE(value["b"]["n"].IsNull());
  EXPECT_TRUE(value["b"]["e"].AsRecord().empty());
  EXPECT_TRUE(value["b"]["l"].AsList().empty());
  EXPECT_EQ(value["s"].AsString(), "q\"\\/\b\f\n\r\t\u00e9\u20ac\U0001F33B \u043b\U0001F33B");
  EXPECT_EQ(value.AsRecord().size(), 4u) << "a repeated name is kept, in order";
  EXPECT_EQ(Value::Parse(value.ToJson()), value);
}

}  // namespace
}  // namespace engine
