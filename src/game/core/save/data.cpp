/*
 * Turns the save tree into JSON and back, and passes changes on to the shared queue. `Parse` also
 * collects what it had to mend, and `AddUploadData` lets a change through only while the loaded
 * save is recording. The date and version are stamped in memory first and then queued under their
 * own keys.
 */
#include "game/core/save/data.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/window/application.h"
#include "game/core/save/change_queue.h"
#include "game/core/save/loaded_save.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {
namespace {

constexpr std::size_t kMostLoggedMends = 20;  ///< A badly damaged save could fill the log.

}  // namespace

void Data::Describe(engine::Fields<Data>& fields) {
  // These keys are the top level of the saved JSON, and `SetDate` and `SetVersion` queue their
  // uploads under the same names. `mended` is left out, so it is never saved.
  fields.Optional("player", &Data::player);
  fields.Optional("inventory", &Data::inventory);
  fields.Optional("locations", &Data::locations);
  fields.Optional("nonPlayerCharacters", &Data::nonPlayerCharacters);
  fields.Optional("buildBasket", &Data::buildBasket);
  fields.Optional("quests", &Data::quests);
  fields.Optional("mail", &Data::mail);
  fields.Optional("date", &Data::date);
  fields.Optional("version", &Data::version);
}

std::shared_ptr<Data> Data::Default() {
  auto data = std::make_shared<Data>();
  // The default date is what `IsNeverSaved` looks for, so it marks the tree as a new player's
  // until `SetDate` stamps it.
  data->date = {Utility::ConvertToString(engine::DateTime())};
  data->version = {engine::Application::Version()};
  return data;
}

std::shared_ptr<Data> Data::Parse(std::string_view json, Kinds kinds) {
  engine::Mends mends(kinds == Kinds::Mended);
  auto data = engine::FromJson<std::shared_ptr<Data>>(json, &mends);
  data->mended = mends.Notes();
  // With 25 mends, 20 are logged one by one and a last line reports 5 more. `Mended` still gives
  // all of them.
  for (std::size_t index = 0; index < data->mended.size(); ++index) {
    if (index == kMostLoggedMends) {
      engine::LogWarning("The save has {} more mends", data->mended.size() - index);
      break;
    }
    engine::LogWarning("The save is mended at {}", data->mended[index]);
  }
  return data;
}

std::string Data::ToJson() const { return engine::ToJson(*this); }

ChangeQueue& Data::UploadDatas() { return engine::GetSystem<ChangeQueue>(); }

void Data::AddUploadData(UploadData change) {
  if (engine::GetSystem<LoadedSave>().IsRecording()) UploadDatas().Push(std::move(change));
}

engine::DateTime Data::Date() const { return Utility::ConvertToDateTime(date.value); }

// Turns the text into a date and back. Only a text in exactly the form that `ConvertToString`
// writes comes out unchanged.
bool Data::IsDateReadable() const { return Utility::ConvertToString(Date()) == date.value; }

void Data::SetDate() {
  const engine::DateTime now = TimeTick::Now();
  // A date of 12:00:00 stays at 12:00:01 and is replaced at 12:00:02. A clock that is behind the
  // stored date changes nothing either, so the date never moves back here.
  if (now <= Date().AddSeconds(1)) return;
  date = {Utility::ConvertToString(now)};
  AddUploadData({"date", engine::ToJson(date)});
}

void Data::SetVersion() {
  version = {engine::Application::Version()};
  AddUploadData({"version", engine::ToJson(version)});
}

}  // namespace core
