/*
 * Keeps the device's settings in the preferences and passes them on to the renderer, the sound and
 * the application. At the start one routine waits for `BundlesManager`, if there is one, applies
 * what is stored or a default, and then lets `IsInit` turn true, on which `MusicManager` waits.
 * The getters of levels and volumes clamp what they read, while their setters store what they are
 * given. While the quality trial runs, `JudgeFrame` lowers the levels step by step from the
 * measured frame times.
 */
#include "game/session/settings/setting_manager.h"

#include <algorithm>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window/application.h"
#include "engine/render/renderer.h"
#include "game/online/content/bundles_manager.h"
#include "game/session/settings/music_manager.h"
#include "game/world/locations/level_manager.h"

namespace session {
namespace {

using engine::GetPreferences;

constexpr std::string_view kLanguageKey = "LanguageKey";
constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kQualityKey = "Quality";
constexpr std::string_view kGrassQualityKey = "GrassQuality";
constexpr std::string_view kFpsKey = "FPS";
constexpr std::string_view kPostEffectKey = "PostEffect";
// 1 while the trial runs and 0 once it has ended, so a trial cut short by quitting goes on at the
// next start.
constexpr std::string_view kQualityTrialKey = "QualityOnTrial";

/// A level whose frames in a location take longer than this is too much for the device.
constexpr double kSlowestFrameMilliseconds = 33;
/// The frames in a location that a level is judged by. Their median, so that the few long ones of
/// an arrival count little.
constexpr std::size_t kTrialFrames = 120;

constexpr float kDefaultSoundVolume = 1;
constexpr float kDefaultMusicVolume = 0.6f;

int LastLevel(const auto& options) { return static_cast<int>(options.size()) - 1; }

// With three options, 5 gives 2 and -1 gives 0.
int NearestLevel(int level, const auto& options) {
  return engine::Clamp(level, 0, LastLevel(options));
}

/// The lowest on a renderer that draws on the CPU, where any other makes frames far too long.
int DeviceDefault(const auto& options) {
  if (engine::IsSoftwareRenderer(engine::GetSystem<engine::Renderer>().DeviceName())) return 0;
  const int memory = engine::Application::MemoryMegabytes();
  // Climbs past the options whose `ram` the device reaches and stops at the first that asks for
  // more, or at the last. With limits of 2000, 4000 and 8000, a device with 3000 megabytes gets
  // level 1 and one with 16000 gets level 2.
  int level = 0;
  while (level < LastLevel(options) && options[level].ram <= memory) ++level;
  return level;
}

}  // namespace

ENGINE_REGISTER(SettingManager);

void CustomQualitySetting::Describe(engine::Fields<CustomQualitySetting>& fields) {
  fields.Optional("localizationKey", &CustomQualitySetting::localizationKey).KeyOf("UI");
  fields.Optional("qualityLevel", &CustomQualitySetting::qualityLevel);
  fields.Optional("ram", &CustomQualitySetting::ram);
}

void CustomGrassQualitySetting::Describe(engine::Fields<CustomGrassQualitySetting>& fields) {
  fields.Optional("localizationKey", &CustomGrassQualitySetting::localizationKey).KeyOf("UI");
  fields.Optional("qualityDensity", &CustomGrassQualitySetting::qualityDensity);
  fields.Optional("ram", &CustomGrassQualitySetting::ram);
}

void SettingManager::Describe(engine::Fields<SettingManager>& fields) {
  fields.Required("customQualitySettings", &SettingManager::customQualitySettings);
  fields.Required("customGrassQualitySettings", &SettingManager::customGrassQualitySettings);
  fields.Required("fps", &SettingManager::fps);
}

void SettingManager::Validate(engine::Problems& problems) const {
  // An empty list has no valid level, as its last index would be -1.
  if (customQualitySettings.empty() || customGrassQualitySettings.empty() || fps.empty()) {
    problems.push_back("each list needs at least one option");
  }
}

void SettingManager::Start() { StartRoutine(ApplyStoredSettings()); }

engine::Routine SettingManager::ApplyStoredSettings() {
  using online::BundlesManager;
  co_await engine::Until(
      [] { return !BundlesManager::Instance() || BundlesManager::IsInitialized(); });

  // A missing quality key marks the first start. This has to come before `SetQuality` below, which
  // stores that key.
  if (!GetPreferences().Has(kQualityKey)) GetPreferences().SetInt(kQualityTrialKey, 1);
  isQualityOnTrial = GetPreferences().GetInt(kQualityTrialKey) != 0;
  SetSoundVolume(GetSoundVolume());
  SetMusicVolume(GetMusicVolume());
  SetQuality(GetQuality());
  SetGrassQuality(GetGrassQuality());
  SetFPS(GetFPS());
  SetEnablePostEffect(false);
  // Only after both volumes are set, because `MusicManager` starts its first clip once this is
  // true.
  isInit = true;
  SetLanguage(CurrentLanguage());
  // Added last, so that no frame is judged before the trial flag and the levels are in place.
  engine::GetSystem<engine::Renderer>().onFrameTimed.Add(this, &SettingManager::JudgeFrame);
}

void SettingManager::JudgeFrame(double milliseconds) {
  if (!isQualityOnTrial) return;
  if (!world::LevelManager::IsLoad()) {
    // The frames have to come from one unbroken stay, so leaving it starts the count again.
    trialFrames.clear();
    return;
  }
  trialFrames.push_back(milliseconds);
  if (trialFrames.size() < kTrialFrames) return;

  // Index 60 of 120. If 50 frames take 100 ms and 70 take 20 ms, the median is 20 ms and the level
  // passes. Only this one position has to be in sorted order, which is all that `nth_element`
  // promises.
  const auto middle = trialFrames.begin() + static_cast<std::ptrdiff_t>(trialFrames.size() / 2);
  std::ranges::nth_element(trialFrames, middle);
  const double median = *middle;
  trialFrames.clear();
  const int level = GetQuality();
  // Level 0 ends the trial even when it is slow, as there is nothing lower to try.
  if (median <= kSlowestFrameMilliseconds || level == 0) {
    EndQualityTrial();
    return;
  }
  engine::LogInfo("Frames of {:.0f} ms in play: the quality goes down to level {}", median,
                  level - 1);
  // Not `ChooseQuality`, which would end the trial. After a median of 40 ms at level 2, level 1 is
  // judged by the next 120 frames.
  SetQuality(level - 1);
  SetGrassQuality(std::max(GetGrassQuality() - 1, 0));
}

// The flag stops the judging in this run, the preference in later ones.
void SettingManager::EndQualityTrial() {
  if (Instance()) Instance()->isQualityOnTrial = false;
  GetPreferences().SetInt(kQualityTrialKey, 0);
}

// Also false without a manager, so a routine that waits on this keeps waiting until there is one.
bool SettingManager::IsInit() { return Instance() && Instance()->isInit; }

// This and the two accessors below need a living manager, and so does each getter of a level.
const std::vector<CustomQualitySetting>& SettingManager::CustomQualitySettings() {
  return Instance()->customQualitySettings;
}

const std::vector<CustomGrassQualitySetting>& SettingManager::CustomGrassQualitySettings() {
  return Instance()->customGrassQualitySettings;
}

const std::vector<int>& SettingManager::FPS() { return Instance()->fps; }

std::string SettingManager::CurrentLanguage() {
  const std::string& selected = engine::GetSystem<engine::Localization>().SelectedLanguage();
  return GetPreferences().GetString(kLanguageKey, selected);
}

void SettingManager::SetLanguage(std::string_view code) {
  auto& localization = engine::GetSystem<engine::Localization>();
  localization.SelectLanguage(code);
  // Reads the selection back instead of storing `code`, so an unknown code does not reach the
  // preferences.
  GetPreferences().SetString(kLanguageKey, localization.SelectedLanguage());
}

float SettingManager::GetSoundVolume() {
  return engine::Clamp01(GetPreferences().GetFloat(kSoundKey, kDefaultSoundVolume));
}

void SettingManager::SetSoundVolume(float volume) {
  MusicManager::SetSoundValue(volume);
  // Stored even when there is no `MusicManager` to take the volume.
  GetPreferences().SetFloat(kSoundKey, volume);
}

float SettingManager::GetMusicVolume() {
  return engine::Clamp01(GetPreferences().GetFloat(kMusicKey, kDefaultMusicVolume));
}

void SettingManager::SetMusicVolume(float volume) {
  MusicManager::SetMusicValue(volume);
  GetPreferences().SetFloat(kMusicKey, volume);
}

int SettingManager::GetQuality() {
  // The device's default is worked out on each call, even when a stored level then takes its
  // place.
  const int level = GetPreferences().GetInt(kQualityKey, Instance()->CalculateQuality());
  return NearestLevel(level, CustomQualitySettings());
}

void SettingManager::SetQuality(int level) {
  engine::GetSystem<engine::Renderer>().SetQualityLevel(level);
  // The start comes through here too, so the default of the first start becomes a stored level.
  GetPreferences().SetInt(kQualityKey, level);
  OnUpdateQualitySetting();
}

int SettingManager::GetGrassQuality() {
  const int level = GetPreferences().GetInt(kGrassQualityKey, Instance()->CalculateGrassQuality());
  return NearestLevel(level, CustomGrassQualitySettings());
}

// No signal goes out: `GetGrassQualityDensity` looks up the stored level each time it is called.
void SettingManager::SetGrassQuality(int level) {
  GetPreferences().SetInt(kGrassQualityKey, level);
}

void SettingManager::ChooseQuality(int level) {
  EndQualityTrial();
  SetQuality(level);
}

void SettingManager::ChooseGrassQuality(int level) {
  EndQualityTrial();
  SetGrassQuality(level);
}

int SettingManager::GetGrassQualityDensity() {
  return CustomGrassQualitySettings().at(GetGrassQuality()).qualityDensity;
}

int SettingManager::GetFPS() {
  // Without a stored choice the last entry of the list applies.
  return NearestLevel(GetPreferences().GetInt(kFpsKey, LastLevel(FPS())), FPS());
}

// `level` is an index, not a rate: with a list of 30 and 60, level 1 sets a cap of 61. Without an
// application the level is still stored.
void SettingManager::SetFPS(int level) {
  if (auto* application = engine::FindSystem<engine::Application>()) {
    // One above, so that late frames do not pull the average below the chosen rate.
    application->SetFrameCap(FPS().at(NearestLevel(level, FPS())) + 1);
  }
  GetPreferences().SetInt(kFpsKey, level);
}

bool SettingManager::GetEnablePostEffect() { return GetPreferences().GetInt(kPostEffectKey) != 0; }

void SettingManager::SetEnablePostEffect(bool value) {
  if (world::LevelManager::Instance()) world::LevelManager::SetEnablePostEffect(value);
  GetPreferences().SetInt(kPostEffectKey, value ? 1 : 0);
}

int SettingManager::CalculateQuality() const { return DeviceDefault(customQualitySettings); }

int SettingManager::CalculateGrassQuality() const {
  return DeviceDefault(customGrassQualitySettings);
}

}  // namespace session
