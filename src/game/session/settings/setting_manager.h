#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/objects/signal.h"
#include "game/core/singleton.h"

namespace session {

struct CustomQualitySetting {
  static void Describe(engine::Fields<CustomQualitySetting>& fields);

  std::string localizationKey;  ///< Of the table "UI".
  int qualityLevel = 0;         ///< A note for authors: the option's index is what is applied.
  int ram = 0;                  ///< It is the default on a device with fewer megabytes than this.
};

struct CustomGrassQualitySetting {
  static void Describe(engine::Fields<CustomGrassQualitySetting>& fields);

  std::string localizationKey;  ///< Of the table "UI".
  int qualityDensity = 0;
  int ram = 0;  ///< It is the default on a device with fewer megabytes than this.
};

/// The player's settings for this device. They live in the preferences, take effect when set, and
/// are applied again at every start. A level is an index into the matching list of options; a
/// stored one outside that list reads as the nearest inside.
class SettingManager : public core::Singleton<SettingManager> {
 public:
  static void Describe(engine::Fields<SettingManager>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Whenever the quality level is applied.
  static inline engine::Signal<> OnUpdateQualitySetting;

  /// Whether the stored settings have been applied.
  static bool IsInit();

  static const std::vector<CustomQualitySetting>& CustomQualitySettings();
  static const std::vector<CustomGrassQualitySetting>& CustomGrassQualitySettings();
  static const std::vector<int>& FPS();

  static std::string CurrentLanguage();
  /// A code that no language has leaves the language as it is.
  static void SetLanguage(std::string_view code);

  // From 0 to 1.
  static float GetSoundVolume();
  static void SetSoundVolume(float volume);
  static float GetMusicVolume();
  static void SetMusicVolume(float volume);

  static int GetQuality();
  static void SetQuality(int level);
  static int GetGrassQuality();
  static void SetGrassQuality(int level);
  /// As the player sets them, which ends the first start's trial of the device's levels.
  static void ChooseQuality(int level);
  static void ChooseGrassQuality(int level);
  static int GetGrassQualityDensity();
  static int GetFPS();
  static void SetFPS(int level);

  /// Every start switches post effects off again.
  static bool GetEnablePostEffect();
  static void SetEnablePostEffect(bool value);

  // The levels that suit this device's memory.
  int CalculateQuality() const;
  int CalculateGrassQuality() const;

 private:
  void Start() override;
  engine::Routine ApplyStoredSettings();
  /// From the first start until the player chooses: a level whose frames in a location run too
  /// long gives way to the next lower one.
  void JudgeFrame(double milliseconds);
  static void EndQualityTrial();

  std::vector<CustomQualitySetting> customQualitySettings;
  std::vector<CustomGrassQualitySetting> customGrassQualitySettings;
  std::vector<int> fps;
  bool isInit = false;
  bool isQualityOnTrial = false;
  std::vector<double> trialFrames;
};

}  // namespace session
