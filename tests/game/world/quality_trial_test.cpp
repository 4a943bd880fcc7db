#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "game/session/settings/setting_manager.h"
#include "tests/game/world/level_test.h"

namespace session {
namespace {

using engine::GetPreferences;

/// A start on a device with a GPU, in a location.
class QualityTrialTest : public tests::LevelTest {
 protected:
  void Start() {
    StartManager();
    Enter();
  }
  void StartManager() {
    renderer.SetDeviceName("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    engine::LoadAsset<engine::Node>("templates/managers/settings")->Instantiate();
    ASSERT_TRUE(StepUntil(&SettingManager::IsInit));
  }
  /// As a first start picks them by the memory of a device that has plenty.
  static void PickHighest() {
    SettingManager::SetQuality(engine::Renderer::kHighestQuality);
    SettingManager::SetGrassQuality(engine::Renderer::kHighestQuality);
  }

  /// Frames in play that took this long to make.
  void Play(double milliseconds, int frames = 130) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      renderer.NoteFrameTime(milliseconds, 1000.0 / 61);
    }
  }

  engine::Renderer& renderer = engine::GetSystem<engine::Renderer>();
};

TEST_F(QualityTrialTest, SlowFramesStepTheFirstStartsLevelDownUntilOneKeepsUp) {
  Start();
  PickHighest();
  Play(45);
  EXPECT_EQ(SettingManager::GetQuality(), 1);
  EXPECT_EQ(renderer.QualityLevel(), 1);
  EXPECT_EQ(SettingManager::GetGrassQuality(), 1);

  Play(20);  // This level keeps up, and stays for good.
  Play(45);
  EXPECT_EQ(SettingManager::GetQuality(), 1);
}

TEST_F(QualityTrialTest, TheLowestLevelStaysHoweverSlow) {
  Start();
  SettingManager::SetQuality(0);
  Play(90, 400);
  EXPECT_EQ(SettingManager::GetQuality(), 0);
}

TEST_F(QualityTrialTest, ALevelThePlayerChoseIsNeverLowered) {
  Start();
  SettingManager::ChooseQuality(engine::Renderer::kHighestQuality);
  Play(80);
  EXPECT_EQ(SettingManager::GetQuality(), engine::Renderer::kHighestQuality);
}

TEST_F(QualityTrialTest, AStoredLevelIsNotOnTrial) {
  GetPreferences().SetInt("Quality", 2);
  Start();
  Play(80);
  EXPECT_EQ(SettingManager::GetQuality(), 2);
}

TEST_F(QualityTrialTest, FramesOutsideALocationDoNotCount) {
  StartManager();
  PickHighest();
  Play(80);
  EXPECT_EQ(SettingManager::GetQuality(), engine::Renderer::kHighestQuality);
}

}  // namespace
}  // namespace session
