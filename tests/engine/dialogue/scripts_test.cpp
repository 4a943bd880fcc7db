/*
 * Runs small Lua scripts and conditions through the dialogue and checks what they return, change
 * and log. Conditions go through IsTrue and scripts through RunScript; both report failure as
 * false and write one error to the log instead of throwing. Scripts reach the game through
 * built-in functions for variables and quests and through functions registered from C++. Whatever
 * a script stores as a global is gone when its run ends, while variables and quests stay changed.
 */
#include "engine/dialogue/dialogue.h"

#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ScriptsTest : public tests::WorldTest {
 protected:
  // The quest name has dots, spaces and Cyrillic letters, so scripts must take it as plain text.
  ScriptsTest() {
    dialogue.Quests().SetAuthored({{"2. Дрова. Для печи", QuestState::Active}});
    dialogue.SetVariable("Wood", 3);
  }

  Dialogue& dialogue = GetDialogue();
};

TEST_F(ScriptsTest, AConditionHoldsWhenEveryPieceBetweenSemicolonsHolds) {
  struct Case {
    const char* condition;
    bool holds;
  };
  // Empty pieces count as true. Truth differs from Lua's own, where 0 and any string are true:
  // here 0 and 'text' are false. Something unset can still be compared with 0 or added to, so
  // variable('Never') + 1 gives 1.
  const Case cases[] = {
      {"", true},
      {" ; ;", true},
      {"true", true},
      {"false", false},
      {"1", true},
      {"0", false},
      {"nil", false},
      {"'text'", false},
      {"variable('Wood') == 3; true", true},
      {"variable('Wood') == 3;; variable('Wood') > 5", false},
      {"variable('Wood') > 5; variable('Wood') == 3", false},
      {";variable('Wood') >= 3;", true},
      {"variable('Never') == 0; not has_quest('Never')", true},
      {"variable('Never') + 1 == 1; quest_field('Never', 'Track') == 0", true},
      {"quest_state('2. Дрова. Для печи') == 'Active'", true},
      {"quest_state('Never') == 'Unassigned' -- a comment", true},
  };
  for (const auto& [condition, holds] : cases) {
    EXPECT_EQ(dialogue.IsTrue(condition), holds) << condition;
  }
  EXPECT_FALSE(dialogue.Variable("Never").IsSet()) << "reading sets nothing";
}

TEST_F(ScriptsTest, ScriptsChangeVariablesAndQuests) {
  const std::string quest = "2. Дрова. Для печи";
  // Statements may be parted by semicolons or by a line break. Wood goes from 3 to 5, and adding 1
  // to an unset variable gives 1.
  EXPECT_TRUE(dialogue.RunScript(
      "set_variable('Met Mila', true); set_variable('Name', 'Мила'); add_variable('Wood', 2)\n"
      "add_variable('3 T1 Trigger', 1)\n"
      "set_quest_state('" +
      quest + "', 'ReturnToNPC'); set_quest_field('" + quest + "', 'Track', true)"));
  EXPECT_EQ(dialogue.Variable("Met Mila").Raw(), Value(true));
  EXPECT_EQ(dialogue.Variable("Name").AsString(), "Мила");
  EXPECT_EQ(dialogue.Variable("Wood").Raw(), Value(5));
  EXPECT_EQ(dialogue.Variable("3 T1 Trigger").Raw(), Value(1));
  EXPECT_EQ(dialogue.Quests().State(quest), QuestState::ReturnToNPC);
  EXPECT_TRUE(dialogue.Quests().Field(quest, "Track").AsBool());

  // Storing nil unsets the variable. The plain global x is a different matter: it lives in the
  // script's own globals, so the next run finds it nil.
  EXPECT_TRUE(dialogue.RunScript("set_variable('Wood', nil); x = 1"));
  EXPECT_FALSE(dialogue.Variable("Wood").IsSet());
  EXPECT_TRUE(dialogue.IsTrue("x == nil")) << "globals last for one run";
}

TEST_F(ScriptsTest, TheSandboxHasNoFilesOsOrLoading) {
  // The first group reaches for files, the system or ways to load code, and the next tries to
  // alter the shared string functions or the globals. The last three would run or grow without end
  // and must be cut off; in the second of them the script calls pcall, which must not be able to
  // catch the stop and go on.
  const char* const refused[] = {
      "io.open('/etc/passwd')",
      "os.exit(1)",
      "os.getenv('HOME')",
      "load('return 1')()",
      "loadstring('return 1')",
      "dofile('/etc/passwd')",
      "loadfile('/etc/passwd')",
      "require('os')",
      "package.loadlib('x', 'y')",
      "debug.getinfo(1)",
      "collectgarbage()",
      "string.dump(print)",
      "getmetatable('').__index.upper = nil",
      "string.upper = nil",
      "rawset(_G, 'x', 1)",
      "while true do end",
      "while true do pcall(function() while true do end end) end",
      "local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(1000) end",
  };
  for (const char* script : refused) {
    EXPECT_FALSE(dialogue.RunScript(script)) << script;
    // One error for each script, taken here so that the next one starts with an empty log.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("script"))) << script;
  }
  // The earlier attempts to remove upper left no trace, whether it is called as a method or as a
  // function.
  EXPECT_TRUE(dialogue.IsTrue("('abc'):upper() == 'ABC'; string.upper('a') == 'A'"));
  EXPECT_TRUE(dialogue.IsTrue("math.floor(2.5) == 2; #table.concat({'a', 'b'}) == 2"));
}

TEST_F(ScriptsTest, AFailureIsLoggedAndCountsAsFalse) {
  // An exception thrown in C++ must end up as a script failure and not pass through RunScript.
  dialogue.RegisterFunction("Broken", [](ScriptArguments) -> Value { throw Error("no stock"); });
  struct Case {
    const char* condition;
    const char* logged;
  };
  // The kinds of failure are a raised error, an unknown function, a C++ exception, a wrong
  // argument type, an unknown state name and text that does not parse.
  const Case cases[] = {
      {"error('boom')", "boom"},
      {"Missing('wood') > 0", "Missing"},
      {"Broken() > 0", "no stock"},
      {"variable({}) == 0", "variable"},
      {"set_quest_state('Wake', 'Done') == nil", "no state \"Done\""},
      {"true; (", "unexpected symbol"},
  };
  for (const auto& [condition, logged] : cases) {
    EXPECT_FALSE(dialogue.IsTrue(condition)) << condition;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(logged))) << condition;
    // Puts the same text into a statement, so that both ways of running it must fail and log
    // alike.
    const std::string script = "local value = " + std::string(condition);
    EXPECT_FALSE(dialogue.RunScript(script)) << script;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(logged))) << script;
  }

  // A failing script is not rolled back: the variable set before the error keeps its value.
  EXPECT_FALSE(dialogue.RunScript("set_variable('Early', 1); error('late')"));
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_EQ(dialogue.Variable("Early").AsInt(), 1) << "what ran before the failure stays";
}

// Being an Object lets a registered method notice that its owner is gone. The return value is the
// number of calls so far.
struct Counter : Object {
  int Take(const std::string& item, int count) {
    taken.push_back(item + " " + std::to_string(count));
    return static_cast<int>(taken.size());
  }
  std::vector<std::string> taken;
};

TEST_F(ScriptsTest, RegisteredFunctionsTakePlainArgumentsAndCanBeReplaced) {
  std::vector<std::string> calls;
  dialogue.RegisterFunction("IsContains", [&](const std::string& item) {
    calls.push_back(item);
    return item == "wood" ? 5.0 : 0.0;
  });
  auto counter = std::make_unique<Counter>();
  dialogue.RegisterFunction("ChangeItem", counter.get(), &Counter::Take);
  // Taking ScriptArguments skips the conversion to typed parameters, so the function can be called
  // with any number and mix of values.
  dialogue.RegisterFunction("Raw", [&](ScriptArguments arguments) {
    return Value(static_cast<std::int64_t>(arguments.size()));
  });

  EXPECT_TRUE(dialogue.IsTrue("IsContains('wood') >= 5; IsContains('Дерево') == 0"));
  EXPECT_THAT(calls, ElementsAre("wood", "Дерево"));
  EXPECT_TRUE(dialogue.RunScript("ChangeItem('wood', -2.9); ChangeItem('stone', 2.9)"));
  EXPECT_TRUE(dialogue.IsTrue("ChangeItem('x') == 3; Raw(1, 'a', true) == 3"));
  // Fractions are cut towards zero, so -2.9 becomes -2 and 2.9 becomes 2. An argument left out
  // reads as 0, and the third call returns 3.
  EXPECT_THAT(counter->taken, ElementsAre("wood -2", "stone 2", "x 0"));

  dialogue.RegisterFunction("IsContains", [](const std::string&) { return 1; });
  EXPECT_TRUE(dialogue.IsTrue("IsContains('wood') == 1"));

  // The function stays registered after its owner is destroyed, but calling it now fails and is
  // logged.
  counter.reset();
  EXPECT_FALSE(dialogue.RunScript("ChangeItem('wood', 1)"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("its owner is gone")));
  // Names that scripts already rely on cannot be taken over, unlike those registered before.
  EXPECT_THROW(dialogue.RegisterFunction("variable", [] {}), Error);
  EXPECT_THROW(dialogue.RegisterFunction("print", [] {}), Error);
}

TEST_F(ScriptsTest, AScriptRunWithinItselfKeepsItsOwnGlobals) {
  // The outer run sets mark to 1, then Again runs the same script, which sets its own mark to 2.
  // If both shared their globals, the outer assert would compare 2 with 1 and fail.
  const std::string script = "local call = Count(); mark = call; Again(); assert(mark == call)";
  int calls = 0;
  dialogue.RegisterFunction("Count", [&] { return ++calls; });
  dialogue.RegisterFunction("Again", [&] {
    // Lets the script nest just once; without the limit it would go on calling itself.
    if (calls < 2) EXPECT_TRUE(dialogue.RunScript(script));
  });
  EXPECT_TRUE(dialogue.RunScript(script));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
