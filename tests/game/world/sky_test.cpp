/*
 * Tests how the sky follows the hour and the pollution, and how effects and lights are switched.
 * The fixture makes a day of four parts whose intensities are easy to compute by hand, so a blend
 * can be told from one number. Some tests ask `DayData` directly, while others place a small scene
 * and step it until its components have reacted.
 */
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/render/effects/post_effect.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/texture.h"
#include "game/core/time/time_tick.h"
#include "game/session/settings/setting_manager.h"
#include "game/world/sky/day_data.h"
#include "game/world/sky/day_system.h"
#include "game/world/sky/scene_lighting.h"
#include "tests/support/world_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace world;
using core::TimeGame;

/// "day" has the parts Night from 21, Morning from 6, Noon from 10 and Dusk from 18. The sun's
/// intensity is the part's first hour when clean, and 100 more when polluted.
class Sky : public WorldTest {
 protected:
  // The parts are added before the day that names them. Night comes first in the list because it
  // holds midnight, which `Validate` insists on.
  Sky() {
    MountContent();
    AddPart("Night", 21, 6);
    AddPart("Morning", 6, 10);
    AddPart("Noon", 10, 18);
    AddPart("Dusk", 18, 21);
    day = AddDay("day", R"("Night", "Morning", "Noon", "Dusk")");
  }

  // The start hour doubles as the clean intensity, so Noon has 10 when clean and 110 when
  // polluted.
  static void AddPart(const std::string& key, int start, int end) {
    GetSystem<Assets>().AddJson(
        key,
        fmt::format(R"({{"$type": "DayPartData", "key": "{0}", "timeStart": {1}, "timeEnd": {2},
                             "clear": {{"Intensity": {1}}}, "dirt": {{"Intensity": {3}}}}})",
                    key, start, end, start + 100));
  }

  static Ref<DayData> AddDay(const std::string& name, std::string_view parts) {
    GetSystem<Assets>().AddJson(name,
                                fmt::format(R"({{"$type": "DayData", "partDatas": [{}]}})", parts));
    return LoadAsset<DayData>(name);
  }

  // Each call overwrites the "placed" asset.
  static Ref<Node> Place(std::string_view json) {
    GetSystem<Assets>().AddJson("placed", std::string(json));
    return LoadAsset<Node>("placed")->Instantiate();
  }

  Ref<DayData> day;
};

TEST_F(Sky, TheLookBlendsByPollutionAndIntoTheNextPart) {
  struct Case {
    TimeGame time;
    float pollution;
    std::string key;
    float transition, intensity;
  };
  // The blend into the next part begins in the last half hour, so 5:45 is halfway. At pollution
  // 0.5 Night gives 21 + 50 = 71 and Morning 6 + 50 = 56, and their mean is 63.5. Pollution is
  // clamped to 0 and 1: with 2, Dusk gives 118. Midnight does not end Night, so 23:59 shows no
  // blend.
  for (const Case& each : std::vector<Case>{{{5, 29, 0}, 0, "Night", 0, 21},
                                            {{5, 45, 0}, 0.5, "Night", 0.5, 63.5},
                                            {{6, 0, 0}, -1, "Morning", 0, 6},
                                            {{20, 30, 0}, 2, "Dusk", 0, 118},
                                            {{23, 59, 0}, 0, "Night", 0, 21}}) {
    SCOPED_TRACE(each.time.ToString());
    const DayPropetries look = day->GetDayPropetries(each.time, each.pollution);
    EXPECT_EQ(look.Key, each.key);
    EXPECT_FLOAT_EQ(look.Transition, each.transition);
    EXPECT_FLOAT_EQ(look.Intensity, each.intensity);
  }
}

TEST_F(Sky, ADayWithAGapOrWithoutMidnightFirstIsRefused) {
  // The list is shared and keeps growing, so the counts below are totals. "gap" lacks the hours
  // from 18 to 21. "late" covers the whole day, but Night is last, which adds one more problem.
  Problems problems;
  day->Validate(problems);
  EXPECT_THAT(problems, testing::IsEmpty());
  AddDay("gap", R"("Night", "Morning", "Noon")")->Validate(problems);
  EXPECT_EQ(problems.size(), 3u);
  AddDay("late", R"("Morning", "Noon", "Dusk", "Night")")->Validate(problems);
  EXPECT_EQ(problems.size(), 4u);
}

TEST_F(Sky, EachSecondShowsThePartsObjectsThatSuitThePollution) {
  const auto scene = Place(R"({"components": [{"$type": "TimeTick"}, {"$type": "Light"},
    {"$type": "DayPartObject", "key": "Night", "clear": [{"$ref": "Wisps"}, {"$ref": "Lamp"}],
     "dirt": [{"$ref": "Fireflies"}, {"$ref": "Lamp"}]},
    {"$type": "DaySystem", "skyMaterial": "materials/sky", "dayData": "day", "light": {"$ref": "."},
     "dayPartObjects": [{"$ref": "."}]}],
    "children": [{"name": "Wisps"}, {"name": "Fireflies"}, {"name": "Lamp"}]})");
  // The look is refreshed once a second, so 1.1 seconds are sure to include a refresh after the
  // new hour and value are set.
  const auto shownAfterASecond = [&](int hour, float pollution) {
    core::TimeTick::Instance()->SetTime({hour, 0, 0});
    scene->Get<DaySystem>()->UpdateValue(pollution);
    StepSeconds(1.1);
    std::string shown;
    for (const auto& child : scene->Children()) shown += child->IsActiveSelf() ? child->Name() : "";
    return shown;
  };
  // The clear list shows at 0.9 and the dirt list at 0.5, so here a higher value is the cleaner
  // one. The lamp is in both lists and must stay on through the change.
  EXPECT_EQ(shownAfterASecond(23, 0.9f), "WispsLamp");
  EXPECT_EQ(shownAfterASecond(23, 0.5f), "FirefliesLamp");
  // No object belongs to Noon, so those of Night are all hidden.
  EXPECT_EQ(shownAfterASecond(12, 0.5f), "");
  // Noon starts at 10, and half of the extra 100 makes 60.
  EXPECT_EQ(scene->Get<Light>()->Intensity(), 60);
  EXPECT_EQ(Environment::Current().sky->GetFloat("_CubemapTransitionPollution"), 0.5f);
  // The value is set on a copy of the sky material, and the asset stays as it was.
  EXPECT_FALSE(LoadAsset<Material>("materials/sky")->Find("_CubemapTransitionPollution"));
}

TEST_F(Sky, PostEffectsFollowTheQualityLevel) {
  LoadAsset<Node>("templates/managers/settings")->Instantiate();
  const auto effect =
      Place(R"({"components": [{"$type": "PostEffect", "material": "materials/grade"},
                                               {"$type": "PostEffectSetting"}]})")
          ->Get<PostEffect>();
  // Gives the components a frame to start before the quality changes. The effect is off at level 1
  // and on at level 2.
  Step();
  session::SettingManager::SetQuality(1);
  EXPECT_FALSE(effect->IsEnabled());
  session::SettingManager::SetQuality(2);
  EXPECT_TRUE(effect->IsEnabled());
}

TEST_F(Sky, SwitchingTheLightsSwapsTheLightMapsAndRelightsTheProbes) {
  const auto room = Place(R"({"components": [
    {"$type": "Environment", "probePositions": [[0, 0, 0], [20, 0, 0]]},
    {"$type": "SceneLighting", "lightOff": {"lightGo": {"$ref": "Dark"}},
     "lightOn": {"lightGo": {"$ref": "Lamp"}, "lightingColors": ["skies/day"]}}],
    "children": [{"name": "Dark"},
      {"name": "Lamp", "position": [0, 1, 0], "components": [{"$type": "Light", "type": "Point"}]}]})");
  // Holding a reference is enough, as the switch changes the current environment in place.
  const Environment& environment = Environment::Current();
  Step();
  EXPECT_FALSE(room->Find("Lamp")->IsActive());
  // The lamp starts switched off, so even the probe right below it is black.
  EXPECT_EQ(environment.probes[0].Evaluate(kUp), Vector3());

  room->Get<SceneLighting>()->LightOn();
  EXPECT_FALSE(room->Find("Dark")->IsActive());
  EXPECT_EQ(environment.lightMaps.size(), 1u);
  // The first probe is 1 below the lamp and is lit from above. The second is 20 away along x and
  // stays black.
  EXPECT_NEAR(environment.probes[0].Evaluate(kUp).x, 0.8, 0.1);
  EXPECT_EQ(environment.probes[1].Evaluate(kUp), Vector3()) << "out of the lamp's range";
}

}  // namespace
}  // namespace tests
