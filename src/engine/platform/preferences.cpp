/*
 * Keeps the values in memory and writes the whole record out as JSON, in the background from
 * `EndFrame` or at once from `Save`. `isChanged` says that memory is ahead of the file, and
 * `ticket` that a background write is out. Both paths call `HearOutcome` before they decide,
 * because a write that failed raises `isChanged` again.
 */
#include "engine/platform/preferences.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/values/math.h"
#include "engine/platform/files.h"
#include "engine/platform/window/application.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// A dragged slider changes a value in every frame, and each save waits for the disk.
constexpr double kSecondsBetweenSaves = 1;

}  // namespace

Preferences::Preferences() {
  // Without an `Application`, `file` stays empty, and that is what stops `Save` and `EndFrame`
  // from writing.
  if (!FindSystem<Application>()) return;
  file = DataFolder() / "preferences.json";
  Load();
}

Preferences::~Preferences() { Save(); }

void Preferences::Load() {
  try {
    if (const auto text = ReadFileIfPresent(file)) values = Value::Parse(*text).AsRecord();
  } catch (const Error& error) {
    const std::filesystem::path aside = SetAside(file);
    LogWarning("The preferences are damaged ({}); kept as {}", error.what(), aside.string());
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Value& value = values[key]["int"];
  return value.IsNumber() ? ToInt(value.AsNumber()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Value& value = values[key]["float"];
  return value.IsNumber() ? static_cast<float>(value.AsNumber()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Value& value = values[key]["string"];
  return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, "int", value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, "float", value); }

void Preferences::SetString(std::string_view key, std::string value) {
  Set(key, "string", std::move(value));
}

void Preferences::Set(std::string_view key, std::string_view type, Value value) {
  // Setting the same value again, even in every frame, causes no write.
  if (values[key][type] == value) return;
  // Replaces the whole inner record: after `SetInt("volume", 3)` the key holds {"int": 3}, and a
  // later `SetFloat` leaves no "int" behind.
  values.Set(key, Value::Members{{std::string(type), std::move(value)}});
  isChanged = true;
}

void Preferences::Remove(std::string_view key) {
  if (std::erase_if(values.AsRecord(), [&](const auto& entry) { return entry.first == key; })) {
    isChanged = true;
  }
}

void Preferences::Clear() {
  values = Value::Members{};
  isChanged = true;
}

void Preferences::Save() {
  // A write on its way would land after this one.
  writer.Finish();
  // Comes after `Finish`, when the outcome is known, so that a background write that failed is
  // made up for below.
  HearOutcome();
  if (!isChanged || file.empty()) return;
  try {
    WriteFileAtomically(file, values.ToJson());
    isChanged = false;
    Saved({});
  } catch (const Error& error) {
    Saved(error.what());
  }
}

void Preferences::HearOutcome() {
  if (ticket == 0) return;
  const std::optional<FileWriter::Outcome> outcome = writer.LastOutcome(file);
  // An outcome with another ticket belongs to an earlier write, so ours is still out.
  if (!outcome || outcome->ticket != ticket) return;
  ticket = 0;
  // Whatever has changed since is written at the next turn.
  if (outcome->failure) isChanged = true;
  Saved(outcome->failure);
}

void Preferences::Saved(const std::optional<std::string>& failure) {
  if (!failure) {
    // `hasFailed` changes only when success and failure alternate, which keeps a full disk from
    // logging at every try.
    if (std::exchange(hasFailed, false)) LogInfo("The preferences are saved again");
    return;
  }
  isChanged = true;
  if (!std::exchange(hasFailed, true)) LogError("The preferences were not saved: {}", *failure);
}

void Preferences::EndFrame() {
  HearOutcome();
  // One write at a time. A change made meanwhile keeps `isChanged` set and waits: after a write at
  // 10.0 s, one made at 10.3 s goes out at 11.0 s or later.
  if (!isChanged || ticket != 0 || file.empty() || RealTime() < nextSaveTime) return;
  nextSaveTime = RealTime() + kSecondsBetweenSaves;
  ticket = writer.Write(file, values.ToJson());
  // Cleared at the hand-over, not at the outcome, so that a change made during the write still
  // counts as new.
  isChanged = false;
}

}  // namespace engine
