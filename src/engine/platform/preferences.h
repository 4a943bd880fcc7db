#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/fields/value.h"
#include "engine/platform/file_writer.h"
#include "engine/scene/system.h"

namespace engine {

/// Settings and small flags, by key, in "preferences.json" of the data folder. Changes reach the
/// file within a second, written off the frame, and when the world ends. A world without an
/// `Application` keeps them in memory only.
class Preferences : public System {
 public:
  /// A damaged file is set aside, and the preferences start empty.
  Preferences();
  ~Preferences() override;

  // A key that is missing, or that holds another type, gives `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool Has(std::string_view key) const { return values.Find(key) != nullptr; }
  void Remove(std::string_view key);
  void Clear();

  /// Writes any changes now. A failure is logged once, until a write succeeds, and the changes are
  /// tried again a second later.
  void Save();

 private:
  void EndFrame() override;
  /// Takes note of how the write on its way has ended, if it has.
  void HearOutcome();
  void Saved(const std::optional<std::string>& failure);
  void Load();
  void Set(std::string_view key, std::string_view type, Value value);

  std::filesystem::path file;
  Value values = Value::Members{};  ///< Each is a record of one member, named after its type.
  bool isChanged = false;
  bool hasFailed = false;   ///< Whether the last write failed.
  double nextSaveTime = 0;  ///< In real seconds.
  FileWriter writer;
  std::uint64_t ticket = 0;  ///< Of the write on its way, if any.
};

inline Preferences& GetPreferences() { return GetSystem<Preferences>(); }

}  // namespace engine
