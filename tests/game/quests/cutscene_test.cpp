/*
 * Checks that requested cutscenes play in turn, can be skipped, are waited for while their node is
 * absent, and hand the controls and the screen back at the end. Requests go to the static manager,
 * set up from its template, and the effects come back over the event bus to an Audience owned by
 * the fixture. Finished requests append their key to a list, so order and repeats show, while Step
 * and StepSeconds move the game's time.
 */
#include "game/quests/cutscenes/cutscene.h"

#include "engine/platform/window/input.h"
#include "engine/render/camera.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "tests/game/player/player_test.h"

namespace quests {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

/// Follows what cutscenes do to the rest of the game.
struct Audience : engine::Object, events::IPlayerControlsHandler, events::ICutsceneHandler {
  void SetActiveControls(bool value) override { hasControls = value; }
  void SetActiveCameraRotation(bool) override {}
  void ChangeCameraRotation(engine::Vector2) override {}
  void ChangeCameraRotation(engine::Quaternion) override {}
  // Author gives the node the same name as the key, so this can be compared with a requested key.
  void ShowCutscene(Ref<Cutscene> cutscene) override { shown = cutscene->GetNode().Name(); }
  void HideCutscene() override { shown.clear(); }

  bool hasControls = true;
  std::string shown;
};

class Cutscenes : public tests::PlayerTest {
 protected:
  Cutscenes() {
    engine::LoadAsset<engine::Node>("templates/managers/cutscenes")->Instantiate();
    core::EventBus::Subscribe(&audience);
  }

  /// One that lasts two seconds.
  static Ref<engine::Node> Author(std::string_view key) {
    // Doubled braces are literal ones for fmt; {0} fills both the node's name and the cutscene's
    // key.
    return Spawn(fmt::format(R"({{"name": "{0}", "components": [
        {{"$type": "Timeline", "duration": 2, "tracks": []}},
        {{"$type": "Cutscene", "key": "{0}", "playableDirector": {{"$ref": "."}},
          "cutsceneCamera": {{"$ref": "Lens"}}}}],
        "children": [{{"name": "Lens", "components": [{{"$type": "Camera"}}]}}]}})",
                             key));
  }

  void Request(const std::string& key) {
    CutsceneManager::StartCutscene(key, false, [this, key] { ended.push_back(key); });
  }

  void ExpectGameIsBack() {
    EXPECT_TRUE(audience.hasControls);
    EXPECT_EQ(audience.shown, "");
    EXPECT_FALSE(CutsceneManager::IsCutsceneActive());
  }

  Audience audience;
  std::vector<std::string> ended;
};

TEST_F(Cutscenes, PlayInTurnWithoutGivingTheGameBackBetweenThem) {
  Author("A");
  const Ref<engine::Node> second = Author("B");
  // The repeats are dropped: played as well, they would bring a third ending at 6 seconds, before
  // the 6.1 that pass below.
  for (const char* key : {"A", "B", "A", "B"}) Request(key);
  EXPECT_EQ(audience.shown, "A");

  StepSeconds(2.1);
  EXPECT_EQ(audience.shown, "B");
  EXPECT_FALSE(audience.hasControls);
  EXPECT_EQ(engine::Camera::Main()->GetNode().Parent(), second);

  StepSeconds(4);
  EXPECT_THAT(ended, ElementsAre("A", "B"));
  ExpectGameIsBack();
}

TEST_F(Cutscenes, EndOnceWhenSkippedAndIgnoreAPlayersFinger) {
  Author("A");
  Request("A");
  Step();
  engine::GetInput().Push(engine::PointerInput{engine::PointerInput::Phase::Down, 0, {500, 500}});
  StepSeconds(1.5);
  EXPECT_EQ(audience.shown, "A");

  Cutscene::Find("A")->Skip();
  ExpectGameIsBack();
  // Runs past the natural end at 2 seconds, where a second ending would show.
  StepSeconds(3);
  EXPECT_THAT(ended, ElementsAre("A"));
}

TEST_F(Cutscenes, AreWaitedForUpToTenSeconds) {
  Request("Late");
  Request("Missing");
  StepSeconds(9);
  Author("Late");
  Step(2);
  EXPECT_EQ(audience.shown, "Late");

  // Late takes 2 seconds and Missing is waited for 10, so the game comes back at about 12: not yet
  // at 11.5, but by 12.5.
  StepSeconds(11.5);
  EXPECT_FALSE(audience.hasControls);
  StepSeconds(1);
  EXPECT_THAT(ended, ElementsAre("Late", "Missing"));
  ExpectGameIsBack();
  const auto errors = log.TakeErrors();
  EXPECT_EQ(errors.front(), "Cutscene with key 'Late' dont found");
  EXPECT_THAT(errors.back(), HasSubstr("dropped"));
}

TEST_F(Cutscenes, GiveTheGameBackWhenTheirSceneGoes) {
  // The second node with this key reports an error, and its removal leaves the first one
  // registered, as the later request shows.
  const Ref<engine::Node> original = Author("A");
  Author("A")->DestroyNow();
  Request("");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Cutscene with key 'A' already exists", "Cutscene key is empty"));

  Request("A");
  EXPECT_EQ(audience.shown, "A");
  original->Destroy();
  Step(2);
  EXPECT_THAT(ended, ElementsAre("A"));
  ExpectGameIsBack();
}

}  // namespace
}  // namespace quests
