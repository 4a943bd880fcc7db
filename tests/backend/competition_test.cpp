/*
 * Runs a week-long competition on a backend whose clock the test sets: reported gold and the
 * pollution of the saved zones make the ranking, and the end of the work turns it into letters.
 * Player signs somebody in and saves a state, Report adds gold, and Ranked and Mail read back the
 * outcome. Tests move time with SetClock or MoveCompetition and then ask again, sometimes after
 * Restart, which leaves the new backend what the data folder holds. The last tests plant letters
 * by hand, one of them from a second thread.
 */
#include <thread>

#include "backend/backend.h"
#include "engine/assets/pack.h"
#include "engine/platform/files.h"
#include "tests/support/world_test.h"

namespace backend {
namespace {

using engine::DateTime;
using engine::Value;
using testing::ElementsAre;
using testing::HasSubstr;

// A Monday at 10:00, while the first competition counts from 00:00 of that day, so the tests begin
// ten hours into its work.
const DateTime kMonday = *DateTime::From(2026, 12, 28, 10);

/// A server whose clock the test sets, with content that knows one zone without water.
class CompetitionTest : public testing::Test {
 protected:
  CompetitionTest() {
    // The clock and the content come before the backend, whose first competition starts on the day
    // it finds here.
    engine::SetDeviceClock(kMonday);
    std::filesystem::create_directories(settings.contentFolder);
    // Yard names no maximum for water, which makes it the zone without water in the score.
    engine::Pack::Write(settings.contentFolder / "base.pack",
                        {{"zones/yard.asset", R"({"$type":"ZoneData","nameKey":"Yard",)"
                                              R"("maxGroundPollution":100,"maxAirPollution":100})"},
                         {"zones/pond.asset", R"({"$type":"ZoneData","nameKey":"Pond",)"
                                              R"("maxWaterPollution":100})"}});
    engine::WriteFileAtomically(
        settings.contentFolder / "catalogue.json",
        R"({"packs":[{"name":"base","size":1,"sha256":")" + std::string(64, 'a') + "\"}]}");
    backend = std::make_unique<Backend>(settings);
  }
  // The clock that was set is not part of the fixture and would otherwise reach the tests that
  // follow.
  ~CompetitionTest() override { engine::SetDeviceClock(std::nullopt); }

  void Restart() {
    // Without this line the new backend would be built while the old one still worked on the same
    // data folder.
    backend.reset();
    backend = std::make_unique<Backend>(settings);
  }

  /// Days after the first competition's work began, at the start of Monday.
  static void SetClock(double days) {
    // Fractions are allowed: 7.5 is 2027-01-04 at 12:00.
    engine::SetDeviceClock(kMonday.Date().AddSeconds(days * 86400));
  }

  engine::HttpResponse Call(const std::string& method, const std::string& path,
                            const std::string& token = "", const std::string& body = "") {
    return backend->Answer({method, path, {{"Authorization", "Bearer " + token}}, body});
  }

  Value Get(const std::string& path, const std::string& token = "") {
    const engine::HttpResponse answer = Call("GET", path, token);
    EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
    return Value::Parse(answer.body);
  }

  /// A player with a state, whose zones are that polluted: {ground, water, air} each.
  std::string Player(
      const std::string& login,
      const std::vector<std::tuple<std::string, double, double, double>>& zones = {}) {
    const std::string token = Value::Parse(Call("POST", "/api/sign-in", "",
                                                Value(Value::Members{{"login", login}}).ToJson())
                                               .body)["token"]
                                  .AsString();
    // Ranked prints the nickname, so with this its rows show the login.
    Call("PATCH", "/api/public/users/profile", token,
         Value(Value::Members{{"nickname", login}}).ToJson());
    Value::List saved;
    for (const auto& [name, ground, water, air] : zones) {
      saved.push_back(Value::Members{{"NameKey", name},
                                     {"GroundPollution", ground},
                                     {"WaterPollution", water},
                                     {"AirPollution", air}});
    }
    const Value state = Value::Members{
        {"locations", Value::Members{{"data", Value::List{Value::Members{{"zones", saved}}}}}},
        {"mail", Value::Members{{"data", Value::List()}}}};
    EXPECT_EQ(Call("POST", "/api/public/states", token, state.ToJson()).status, 200);
    return token;
  }

  int Report(const std::string& token, int amount) {
    // Amounts add up over calls, so 100 and then 20 count as 120. The status is 200 outside the
    // work too, when nothing is counted.
    return Call("POST", "/api/public/states/competitions", token,
                fmt::format(R"({{"amountMoney":{}}})", amount))
        .status;
  }

  Value::List Mail(const std::string& token) {
    return Get("/api/public/states", token)["data"]["mail"]["data"].AsList();
  }

  static std::vector<std::string> Texts(const Value::List& letters) {
    std::vector<std::string> texts;
    for (const Value& letter : letters) texts.push_back(letter["text"].AsString());
    return texts;
  }

  std::vector<std::string> Ranked() {
    std::vector<std::string> rows;
    const Value answer = Get("/api/public/competitions");
    for (const Value& row : answer["statisticCompetition"].AsList()) {
      rows.push_back(fmt::format("{} {} {} {}", row["nickname"].AsString(),
                                 row["wealth"].AsInteger(), row["ecology"].AsNumber(),
                                 row["score"].AsInteger()));
    }
    return rows;
  }

  tests::LogRecorder log;
  tests::TemporaryFolder folder;
  const Backend::Settings settings{folder.Path() / "data", folder.Path() / "content"};
  std::unique_ptr<Backend> backend;
};

TEST_F(CompetitionTest, ItsPhasesFollowTheClockAndSurviveARestart) {
  const Value first = Get("/api/public/leaderboards", "not a token");
  EXPECT_EQ(first["startWork"].AsString(), "2026-12-28T00:00:00");
  EXPECT_EQ(first["lifetime"].ToJson(), R"({"day":7,"hour":0,"minute":0,"second":0})");
  EXPECT_EQ(first["breakTime"]["day"].AsNumber(), 1);

  // Seven days of work and one of break make a round of 8 days. Day 47.5 is 5 * 8 + 7.5, the break
  // of the sixth round, which began 40 days after 2026-12-28, on 2027-02-06.
  const std::tuple<double, const char*, const char*, const char*> days[] = {
      {6.5, "in-work", "1", "2026-12-28T00:00:00"},
      {7.2, "break", "1", "2026-12-28T00:00:00"},
      {8.1, "in-work", "2", "2027-01-05T00:00:00"},
      {8 * 5 + 7.5, "break", "6", "2027-02-06T00:00:00"},  // The rounds missed went by empty.
  };
  for (const auto& [day, status, sequence, startWork] : days) {
    SetClock(day);
    // Makes the phase follow from the stored data and the clock, not from what the old backend had
    // in memory.
    Restart();
    const Value answer = Get("/api/public/leaderboards");
    EXPECT_EQ(answer["status"].AsString(), status) << day;
    EXPECT_EQ(answer["sequence"].AsString(), sequence) << day;
    EXPECT_EQ(answer["startWork"].AsString(), startWork) << day;
  }
}

TEST_F(CompetitionTest, GoldIsCountedOnlyWhileTheWorkRunsAndBadReportsAreRefused) {
  const std::string anna = Player("anna");
  // The bad bodies go first, so a total of 30 + 12 = 42 shows that none of them was counted.
  const std::pair<std::string, int> bodies[] = {
      {"{}", 400},
      {R"({"amountMoney":-1})", 400},
      {R"({"amountMoney":2.5})", 400},
      {R"({"amountMoney":"5"})", 400},
      {R"({"amountMoney":1000001})", 400},
      {R"({"amountMoney":1e300})", 400},
      {"[", 400},
      {R"({"amountMoney":30})", 200},
      {R"({"amountMoney":12})", 200},
  };
  for (const auto& [body, status] : bodies) {
    EXPECT_EQ(Call("POST", "/api/public/states/competitions", anna, body).status, status) << body;
  }
  EXPECT_EQ(
      Call("POST", "/api/public/states/competitions", "forged", R"({"amountMoney":5})").status,
      401);
  EXPECT_THAT(Ranked(), ElementsAre("anna 42 0 42"));

  // In the break a report is still answered with 200, and "counted" in the body tells that it was
  // dropped.
  SetClock(7.5);
  const engine::HttpResponse late =
      Call("POST", "/api/public/states/competitions", anna, R"({"amountMoney":100})");
  EXPECT_EQ(late.status, 200);
  EXPECT_EQ(late.body, R"({"counted":false})");
  EXPECT_THAT(Ranked(), ElementsAre("anna 42 0 42"));
}

TEST_F(CompetitionTest, TheScoreWeighsTheCleanlinessOfTheSavedZonesBesideTheGold) {
  // The yard has no water, so its saved ratio of water counts for nothing.
  const std::string anna = Player("anna", {{"Yard", 1, 0, 1}, {"Pond", 0, 0, 0}});
  // Ground 0.2 and air 0 leave Yard 90 percent clean, and 0.3 throughout leaves Pond 70, so boris
  // gets the mean, 80. For anna the zones give 0 and 100, hence 50.
  const std::string boris = Player("boris", {{"Yard", 0.2, 0, 0}, {"Pond", 0.3, 0.3, 0.3}});
  const std::string vera = Player("vera");  // Has no zones yet.
  Report(anna, 900);
  Report(boris, 100);
  Report(vera, 5);
  Report(boris, 20);
  backend->AddRivals(Value::Parse(R"([{"nickname":"Ada","wealth":500,"ecology":80},
                                      {"nickname":"Tie","wealth":400,"ecology":90}])"));
  // The score is the gold plus ten times the ecology: 900 + 10 * 50 = 1400 and 120 + 10 * 80 =
  // 920. Tie and Ada both reach 1300, and Tie, with the higher ecology, stands first although Ada
  // was added before. Without zones the ecology is 0, not 100.
  EXPECT_THAT(Ranked(), ElementsAre("anna 900 50 1400", "Tie 400 90 1300", "Ada 500 80 1300",
                                    "boris 120 80 920", "vera 5 0 5"));

  const Value::List rows = backend->Ranking().AsList();
  EXPECT_EQ(rows[0]["userId"].AsString(), Get("/api/public/users/profile", anna)["id"].AsString());
  // This is the place in the ranking, as text, and not the score.
  EXPECT_EQ(rows[0]["rankScore"].AsString(), "1");
  EXPECT_THAT(rows[1]["userId"].AsString(), HasSubstr("rival-"));

  // Each body breaks one rule: no nickname, wealth below 0, ecology above 100, an object in place
  // of a list.
  for (const char* rivals : {R"([{"wealth":5}])", R"([{"nickname":"X","wealth":-5}])",
                             R"([{"nickname":"X","ecology":101}])", R"({"nickname":"X"})"}) {
    EXPECT_THROW(backend->AddRivals(Value::Parse(rivals)), engine::Error) << rivals;
  }
}

TEST_F(CompetitionTest, TheEndOfWorkSendsTheFirstTenTheirLettersOnce) {
  std::vector<std::string> tokens;
  // They earn 10 to 110, so player11 leads, and its token has the index 10. Ada's 105 below falls
  // between player11's 110 and player10's 100.
  for (int number = 1; number <= 11; ++number) {
    tokens.push_back(Player(fmt::format("player{}", number)));
    Report(tokens.back(), number * 10);
  }
  backend->AddRivals(Value::Parse(R"([{"nickname":"Ada","wealth":105}])"));
  SetClock(7.1);
  Restart();
  EXPECT_EQ(Get("/api/public/leaderboards")["status"].AsString(), "break");

  const Value::List top = Mail(tokens[10]);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].ToJson(), R"({"text":"PRESENTS_COMPETITION_1","typeLetter":1,"items":[)"
                             R"({"id":2,"type":128,"count":30,"lifetime":"","additiveItems":[]},)"
                             R"({"id":1,"type":128,"count":300,"lifetime":"","additiveItems":[]}],)"
                             R"("questName":"","isRead":false})");
  // The rival took the second place, so the third player is the tenth, and the second the last.
  EXPECT_THAT(Texts(Mail(tokens[9])), ElementsAre("PRESENTS_COMPETITION_3"));
  EXPECT_THAT(Texts(Mail(tokens[2])), ElementsAre("PRESENTS_COMPETITION_10"));
  EXPECT_THAT(Texts(Mail(tokens[1])), ElementsAre());

  // Neither the state's next read, nor the clock, nor a restart make them again.
  SetClock(7.9);
  Restart();
  // Leaves the break 30 more seconds, so the next work begins shortly after day 7.9.
  backend->MoveCompetition(Value::Parse(R"({"phase":"break","endsIn":30})"));
  EXPECT_THAT(Texts(Mail(tokens[10])), ElementsAre("PRESENTS_COMPETITION_1"));
  EXPECT_EQ(Ranked().size(), 12u) << "the final ranking stays through the break";

  SetClock(8.5);
  EXPECT_THAT(Ranked(), ElementsAre()) << "the next one begins empty";
  // The second work ran from about day 7.9 to 14.9, so this is its break; nobody reported gold in
  // it, and no second letter may come.
  SetClock(15.5);
  EXPECT_THAT(Texts(Mail(tokens[10])), ElementsAre("PRESENTS_COMPETITION_1"));
}

TEST_F(CompetitionTest, MovingThePhaseAsATestDoes) {
  const std::string anna = Player("anna");
  Report(anna, 50);
  // Without endsIn this wait lasts a day, from 10:00 today to 10:00 on the 29th.
  const Value waiting = backend->MoveCompetition(Value::Parse(R"({"phase":"await-start"})"));
  EXPECT_EQ(waiting["status"].AsString(), "await-start");
  EXPECT_EQ(waiting["startWork"].AsString(), "2026-12-29T10:00:00");
  EXPECT_EQ(Report(anna, 5), 200);
  EXPECT_THAT(Ranked(), ElementsAre("anna 50 0 50")) << "nothing counts before the start";

  const Value working =
      backend->MoveCompetition(Value::Parse(R"({"phase":"in-work","endsIn":90})"));
  // The work is to end 90 seconds after 10:00 and lasts 7 days, so its start is put back to
  // 10:01:30 a week earlier.
  EXPECT_EQ(working["startWork"].AsString(), "2026-12-21T10:01:30");
  EXPECT_THAT(Texts(Mail(anna)), ElementsAre());
  // This is 10:00 plus 91 seconds, one second past the end.
  SetClock(10.0 / 24 + 91.0 / 86400);
  EXPECT_THAT(Texts(Mail(anna)), ElementsAre("PRESENTS_COMPETITION_1")) << "the clock ended it";

  // After its letters, the work or the wait is a new competition's.
  const Value next = backend->MoveCompetition(Value::Parse(R"({"phase":"in-work"})"));
  EXPECT_EQ(next["sequence"].AsString(), "2");
  EXPECT_THAT(Ranked(), ElementsAre());
  Report(anna, 7);
  // Ends the second work, so the next read has its letter beside the one from the first.
  backend->MoveCompetition(Value::Parse(R"({"phase":"break"})"));
  EXPECT_THAT(Texts(Mail(anna)), ElementsAre("PRESENTS_COMPETITION_1", "PRESENTS_COMPETITION_1"));

  // endsIn counts seconds: 0 is refused, and so is 86401, one more than a day. The other requests
  // have an unknown phase, no phase, or a word in place of the number.
  for (const char* request :
       {R"({"phase":"over"})", R"({"phase":"break","endsIn":0})",
        R"({"phase":"break","endsIn":86401})", R"({})", R"({"phase":"in-work","endsIn":"soon"})"}) {
    EXPECT_THROW(backend->MoveCompetition(Value::Parse(request)), engine::Error) << request;
  }
}

TEST_F(CompetitionTest, PlantedLettersWaitForAStateAndAreDeliveredOnce) {
  const std::string token =
      Value::Parse(Call("POST", "/api/sign-in", "", R"({"login":"anna"})").body)["token"]
          .AsString();
  // The zero character and the %s have to reach the player unchanged, neither ending the text nor
  // being taken for a format.
  backend->PlantLetter("anna", Value::Parse(R"({"text":"GARBLED_\u0000%s"})"));
  backend->PlantLetter("nobody-yet", Value::Parse(R"({"text":"HELLO","items":{}})"));
  EXPECT_EQ(Get("/api/public/states", token).ToJson(), "{}") << "without a state they wait";

  // A new player's state, then a patch before the next read: neither loses the letter.
  Call("POST", "/api/public/states", token, R"({"gold":1})");
  Call("POST", "/api/public/states/parts", token,
       R"({"data":[{"path":"gold","type":"primitive","data":2}]})");
  // The state had no mail, so the delivery adds it, and what the letter left out is filled in:
  // typeLetter 0, no items, not read.
  EXPECT_EQ(Get("/api/public/states", token)["data"].ToJson(),
            R"({"gold":2,"mail":{"data":[{"text":"GARBLED_\u0000%s","typeLetter":0,"items":[],)"
            R"("questName":"","isRead":false}]}})");
  EXPECT_EQ(Mail(token).size(), 1u);

  const char* bad[] = {R"({"items":[]})",
                       R"({"text":5})",
                       R"({"text":"A","typeLetter":2})",
                       R"({"text":"A","items":[{"id":1,"count":-1}]})",
                       R"({"text":"A","isRead":1})",
                       R"("A")"};
  for (const char* letter : bad)
    EXPECT_THROW(backend->PlantLetter("anna", Value::Parse(letter)), engine::Error) << letter;
  EXPECT_THROW(backend->PlantLetter("anna", Value::Members{{"text", std::string(1001, 'x')}}),
               engine::Error);
}

TEST_F(CompetitionTest, LettersAreNeverLostToPatchesThatComeAtTheSameTime) {
  const std::string token = Player("anna");
  constexpr int kLetters = 30;
  constexpr int kPatches = 60;
  // A read may put letters into the state while the main thread patches it; if the two could
  // interleave, one would overwrite the other's change.
  std::thread planter([&] {
    for (int number = 0; number < kLetters; ++number) {
      backend->PlantLetter("anna", Value::Members{{"text", fmt::format("L{}", number)}});
      Call("GET", "/api/public/states", token);
    }
  });
  for (int number = 0; number < kPatches; ++number) {
    // Touches locations alone, so a letter missing at the end was lost by the server and not
    // replaced by the patch.
    Call("POST", "/api/public/states/parts", token,
         fmt::format(R"({{"data":[{{"path":"locations","type":"object","data":{{"n":{}}}}}]}})",
                     number));
  }
  // Joined before the checks, since the thread may still be planting and uses the token and the
  // backend.
  planter.join();

  std::vector<std::string> wanted;
  for (int number = 0; number < kLetters; ++number) wanted.push_back(fmt::format("L{}", number));
  EXPECT_EQ(Texts(Mail(token)), wanted);
  // This thread sends its patches one after another, so the number of the last one, 59, has to
  // remain.
  EXPECT_EQ(Get("/api/public/states", token)["data"]["locations"]["n"].AsInteger(), kPatches - 1);
}

}  // namespace
}  // namespace backend
