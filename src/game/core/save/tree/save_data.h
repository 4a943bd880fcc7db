#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/objects/object.h"

namespace core::save {

/// A branch of the save tree. It knows its place there, and records every change made to it.
/// Nothing is recorded until the save manager is initialised.
class SaveData : public engine::Object {
 public:
  const std::string& PATH() const { return path; }

 protected:
  explicit SaveData(std::string path) : path(std::move(path)) {}

  /// The path of a member or of a list element of this branch.
  std::string PathOf(std::string_view member) const;

  /// Records a new value at `place`.
  static void RecordUpload(std::string place, std::string json);

  /// Records a new last element of the list at `place`.
  static void RecordAdd(std::string place, std::string json, std::size_t count);

  /// Records that something with lists in it has changed as a whole. `write` gives its JSON, and is
  /// called once when the change is sent, however many more follow until then.
  void RecordWhole(std::string place, std::function<std::string()> write) const;

 private:
  std::string path;
};

}  // namespace core::save
