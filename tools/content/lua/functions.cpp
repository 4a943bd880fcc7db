// The functions that every script has, beside those written in basics.lua.

#include "engine/base/error.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using engine::Value;

const std::string& OnlyName(const Value::List& arguments) {
  if (arguments.size() != 1) throw engine::Error("one name is expected");
  return arguments.front().AsString();
}

/// `read "items/wood"`: a copy of another asset, as plain tables.
Value Read(Job& job, const Value::List& arguments) { return job.ReadAsset(OnlyName(arguments)); }

/// `names_in "screens"`: the names of the sources that lie directly in a folder.
Value NamesIn(Job& job, const Value::List& arguments) {
  const std::vector<std::string> names = job.NamesIn(OnlyName(arguments));
  return Value::List(names.begin(), names.end());
}

/// `folders_in "locations"`: the paths of the folders in a folder that hold sources.
Value FoldersIn(Job& job, const Value::List& arguments) {
  const std::vector<std::string> folders = job.FoldersIn(OnlyName(arguments));
  return Value::List(folders.begin(), folders.end());
}

}  // namespace

CONTENT_FUNCTION("read", Read);
CONTENT_FUNCTION("names_in", NamesIn);
CONTENT_FUNCTION("folders_in", FoldersIn);

}  // namespace content
