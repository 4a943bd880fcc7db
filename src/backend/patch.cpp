/*
 * Edits a stored state by a list of entries that each name a place by its path. The work is done
 * on a copy: entries are checked and applied there in turn, the first bad one throws, and the copy
 * replaces the state only after the last has succeeded. A later entry therefore sees what earlier
 * ones put in.
 */
#include "backend/patch.h"

#include <charconv>
#include <cmath>

#include "engine/base/error.h"

namespace backend {
namespace {

using engine::Error;
using engine::Value;

Value* FindChild(Value& parent, std::string_view step) {
  if (!parent.IsList()) return parent.Find(step);

  std::size_t index = 0;
  // The whole step has to be digits: "3x", "-1" and an empty step are refused, as is a number too
  // large for the index.
  const auto [end, failure] = std::from_chars(step.begin(), step.end(), index);
  if (failure != std::errc() || end != step.end()) return nullptr;
  return index < parent.AsList().size() ? &parent.AsList()[index] : nullptr;
}

Value& Follow(Value& state, std::string_view path) {
  if (path.empty()) return state;

  Value* place = &state;
  // For "mail.data", `start` goes 0, 5, 10 and stops past the size of 9. The `<=` makes a trailing
  // dot yield one last, empty step, which is looked up like the others.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('.', start), path.size());
    place = FindChild(*place, path.substr(start, end - start));
    if (!place) throw Error("the path \"{}\" leads nowhere", path);
    start = end + 1;
  }
  return *place;
}

bool IsIndex(const Value& value) {
  constexpr double kLargest = 1 << 30;
  if (!value.IsNumber()) return false;
  const double number = value.AsNumber();
  return number >= 0 && number <= kLargest && number == std::floor(number);
}

// 0 for a plain value, 1 for an empty list, 2 for {"a": [1]}.
int DepthOf(const Value& value) {
  int deepest = 0;
  if (value.IsList()) {
    for (const Value& element : value.AsList()) deepest = std::max(deepest, DepthOf(element));
  } else if (value.IsRecord()) {
    for (const auto& member : value.AsRecord()) deepest = std::max(deepest, DepthOf(member.second));
  } else {
    return 0;
  }
  return deepest + 1;
}

void ApplyEntry(Value& state, const Value& entry) {
  const std::string& path = entry["path"].AsString();
  const std::string& type = entry["type"].AsString();
  const Value& data = entry["data"];
  if (data.IsNull()) throw Error("the entry for \"{}\" has no data", path);

  // An answer wraps the state once more, and must still be readable.
  const auto steps = std::ranges::count(path, '.') + 1;
  if (steps + 1 + DepthOf(data) >= Value::kMaxDepth) throw Error("\"{}\" nests too deeply", path);

  Value& place = Follow(state, path);
  if (type == "array") {
    if (!place.IsList()) throw Error("\"{}\" is no list", path);
    const Value& index = entry["index"];
    if (!index.IsNull() && !IsIndex(index)) throw Error("\"{}\" has a bad index", path);
    // With 3 elements, index 2 changes nothing, while 3 and 7 both append as element 3.
    if (!index.IsNull() && index.AsNumber() < static_cast<double>(place.AsList().size())) return;
    place.AsList().push_back(data);
    return;
  }
  if (type != "object" && type != "primitive") throw Error("\"{}\" is no type of entry", type);
  // Plain values all count as one shape, so text may replace a number. Whether the type says
  // "object" or "primitive" makes no difference.
  if (place.IsList() != data.IsList() || place.IsRecord() != data.IsRecord()) {
    throw Error("the data does not have the shape of \"{}\"", path);
  }
  place = data;
}

}  // namespace

void ApplyPatch(Value& state, const Value& patch) {
  if (!patch["data"].IsList()) throw Error("the patch has no list of entries");

  Value patched = state;
  for (const Value& entry : patch["data"].AsList()) ApplyEntry(patched, entry);
  state = std::move(patched);
}

}  // namespace backend
