// The functions that every script has, beside those written in basics.lua.

#include <filesystem>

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

/// `pack_file "/usr/share/fonts/x.ttf"`: puts a file into the pack, and gives its name there.
Value PackFile(Job& job, const Value::List& arguments) {
  const std::filesystem::path path = OnlyName(arguments);
  const std::string name = job.Name() + "/" + path.filename().string();
  job.AddFile(name, job.ReadSource(path.string()));
  return name;
}

}  // namespace

CONTENT_FUNCTION("read", Read);
CONTENT_FUNCTION("names_in", NamesIn);
CONTENT_FUNCTION("pack_file", PackFile);

}  // namespace content
