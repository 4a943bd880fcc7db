/*
 * Turns changes of a branch into entries for upload, as finished JSON or as a function that writes
 * it later.
 */
#include "game/core/save/tree/save_data.h"

#include "game/core/save/change_queue.h"
#include "game/core/save/data.h"
#include "game/core/save/loaded_save.h"

namespace core::save {

std::string SaveData::PathOf(std::string_view member) const {
  return fmt::format("{}.{}", path, member);
}

void SaveData::RecordUpload(std::string place, std::string json) {
  Data::AddUploadData({std::move(place), std::move(json)});
}

void SaveData::RecordAdd(std::string place, std::string json, std::size_t count) {
  // `count` already includes the new element: a list grown to 4 gives index 3.
  Data::AddUploadData({std::move(place), std::move(json), UploadData::Type::Add,
                       UploadData::TypeObject::Array, static_cast<int>(count) - 1});
}

void SaveData::RecordWhole(std::string place, std::function<std::string()> write) const {
  if (!engine::GetSystem<LoadedSave>().IsRecording()) return;
  // `write` runs later, so whatever it captures has to live until then.
  Data::UploadDatas().PushWhole(std::move(place), *this, std::move(write));
}

}  // namespace core::save
