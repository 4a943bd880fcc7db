/*
 * Checks how the setting and music managers choose, store and apply the player's options, using a
 * small set of options of the test's own. StartManagers puts both managers on one node with a
 * sound source, and the tests then read the outcome from that source, the renderer, the
 * application and the preferences. Stored preferences and the renderer's name have to be set
 * before that call, because the managers act on them as they start.
 */
#include "engine/assets/assets.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "game/session/settings/music_manager.h"
#include "game/session/settings/setting_manager.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace core {
namespace {

using engine::GetPreferences;

class SettingsTest : public tests::WorldTest {
 protected:
  /// On any real device, the middle options are the first with more memory than it has.
  void StartManagers() {
    auto& assets = engine::GetSystem<engine::Assets>();
    assets.AddJson("tune", R"({"$type": "Sound", "file": "tune.wav", "length": 2})");
    // Both grass options ask for less memory than a real device has, so the search for a larger
    // one finds none and the last, with density 7, is the default.
    assets.AddJson("managers", R"({"components": [
        {"$type": "SoundSource"}, {"$type": "MusicManager", "clips": ["tune"]},
        {"$type": "SettingManager", "fps": [30, 60],
         "customQualitySettings": [{"ram": 1}, {"ram": 2000000000}, {"ram": 2100000000}],
         "customGrassQualitySettings": [{"ram": 1, "qualityDensity": 3}, {"ram": 2, "qualityDensity": 7}]}]})");
    music = engine::LoadAsset<engine::Node>("managers")->Instantiate()->Get<engine::SoundSource>();
    Step(2);
  }

  static engine::Ref<engine::SoundSource> SpawnEffect() {
    return Spawn(R"({"components": [{"$type": "SoundSource"}, {"$type": "SoundHandler"}]})")
        ->Get<engine::SoundSource>();
  }

  // The base class is built first, so its folder already exists here, and the data folder is set
  // before the test body runs.
  engine::Application& application = tests::UseDataFolder(folder.Path());
  engine::Ref<engine::SoundSource> music;
};

TEST_F(SettingsTest, AFirstStartAppliesAndStoresTheDevicesDefaults) {
  StartManagers();
  EXPECT_EQ(GetPreferences().GetInt("Quality"), 1);
  EXPECT_EQ(engine::GetSystem<engine::Renderer>().QualityLevel(), 1);
  EXPECT_EQ(session::SettingManager::GetGrassQualityDensity(), 7);
  // The cap lies one frame above the chosen rate: 60 gives 61 here, and 30 gives 31 in the test of
  // stored choices.
  EXPECT_EQ(application.FrameCap(), 61);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  EXPECT_EQ(GetPreferences().GetString("LanguageKey"), "en");
}

TEST_F(SettingsTest, AFirstStartOnASoftwareRendererTakesTheLowestWhateverTheMemory) {
  engine::GetSystem<engine::Renderer>().SetDeviceName("llvmpipe (LLVM 15.0.6, 256 bits)");
  StartManagers();
  EXPECT_EQ(GetPreferences().GetInt("Quality"), 0);
  EXPECT_EQ(engine::GetSystem<engine::Renderer>().QualityLevel(), 0);
  EXPECT_EQ(session::SettingManager::GetGrassQualityDensity(), 3);
}

// The AMD name mentions LLVM although it is hardware, so a match on that word alone would be
// wrong.
TEST(SoftwareRendererTest, IsToldByGlsRendererString) {
  for (const auto& [name, isSoftware] : std::initializer_list<std::pair<const char*, bool>>{
           {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
           {"softpipe", true},
           {"Software Rasterizer", true},
           {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
           {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
           {"", false},
       }) {
    EXPECT_EQ(engine::IsSoftwareRenderer(name), isSoftware) << name;
  }
}

TEST_F(SettingsTest, StoredChoicesHoldExceptPostEffectsAndWhatNoLongerExists) {
  GetPreferences().SetFloat("Music", 0.25f);
  // Neither -4 nor 9 is an index into its list. The frame rate falls to the first entry, 30, and
  // the grass to the last, with density 7.
  GetPreferences().SetInt("FPS", -4);
  GetPreferences().SetInt("GrassQuality", 9);
  GetPreferences().SetInt("PostEffect", 1);
  GetPreferences().SetString("LanguageKey", "xx");
  StartManagers();

  EXPECT_FLOAT_EQ(music->Volume(), 0.25f);
  EXPECT_EQ(application.FrameCap(), 31);
  EXPECT_EQ(session::SettingManager::GetGrassQualityDensity(), 7);
  EXPECT_FALSE(session::SettingManager::GetEnablePostEffect());
  EXPECT_EQ(session::SettingManager::CurrentLanguage(), "en");
}

TEST_F(SettingsTest, TheSoundVolumeReachesPresentAndLaterEffects) {
  StartManagers();
  const auto present = SpawnEffect();
  session::SettingManager::SetSoundVolume(0);
  EXPECT_EQ(present->Volume(), 0);
  // This effect is spawned after the change, so it has to take up the current volume by itself.
  EXPECT_EQ(SpawnEffect()->Volume(), 0);
}

TEST_F(SettingsTest, AnotherClipStartsWhenOneEnds) {
  StartManagers();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(music->GetSound());
    // Removing the sound stands in for its end. The pause lasts longer than 1.5 s but no longer
    // than 2.1 s, and the assertion at the top of the second round sees the new clip.
    music->SetSound(nullptr);
    StepSeconds(1.5);
    EXPECT_FALSE(music->GetSound());
    StepSeconds(0.6);
  }
}

}  // namespace
}  // namespace core
