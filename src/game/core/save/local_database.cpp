/*
 * Keeps a text file with a line for each changed path. `SetValue` reads the whole text, lets
 * `WriteLine` replace or append a line for each change, and writes the result once. `GetData` does
 * not look at the file and gives a default tree.
 */
#include "game/core/save/local_database.h"

#include "game/core/save/data.h"

namespace core {
namespace {

void WriteLine(std::string& text, const UploadData& change) {
  const bool isNewElement =
      change.type == UploadData::Type::Add && change.typeObject == UploadData::TypeObject::Array;
  // An element added as index 3 of `quests` gets the head `quests.3:{`, and so a line of its own.
  // The leading line break makes the search match only at the start of a line.
  const std::string head = isNewElement ? fmt::format("\n{}.{}:{{", change.path, change.arrayIndex)
                                        : fmt::format("\n{}:{{", change.path);
  const std::string line = head + change.data + "}";

  const std::size_t start = text.find(head);
  if (start == std::string::npos) {
    text += line + "\n";
  } else {
    // Replaces up to the next line break, which stays, so `data` has to be a single line.
    text.replace(start, text.find('\n', start + 1) - start, line);
  }
}

}  // namespace

engine::Routine LocalDatabase::GetData(DataCallback callback) {
  co_await engine::NextFrame();
  callback(Data::Default());
}

engine::Routine LocalDatabase::SetValue(const Data&, std::vector<UploadData> uploadDatas,
                                        UploadData::Type) {
  std::string text = engine::ReadFileIfPresent(file).value_or("");
  for (const UploadData& change : uploadDatas) WriteLine(text, change);
  engine::WriteFileAtomically(file, text);
  co_await engine::NextFrame();
}

engine::Routine LocalDatabase::DeleteSave(std::function<void()> callback) {
  std::filesystem::remove(file);
  co_await engine::NextFrame();
  if (callback) callback();
}

}  // namespace core
