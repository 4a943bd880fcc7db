/*
 * Looks compiled files up by name in a map that holds just their cache hashes and sources, and
 * fetches or stores the bytes through the cache.
 */
#include "tools/content/pipeline/output.h"

#include "engine/base/error.h"

namespace content {

std::vector<std::string> Output::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : files) names.push_back(name);
  return names;
}

std::string Output::Read(std::string_view name) const {
  const auto found = files.find(name);
  if (found == files.end()) throw engine::Error("there is no file \"{}\" in the content", name);
  return cache.Get(found->second.hash);
}

engine::Value Output::ReadAsset(std::string_view name) const {
  return engine::Value::Parse(Read(engine::AssetFileName(name)));
}

// Replaces an earlier entry of that name, its hash and source both.
void Output::AddAsset(std::string_view name, const engine::Value& document, std::string source) {
  files[engine::AssetFileName(name)] = {cache.Put(document.ToJson()), std::move(source)};
}

}  // namespace content
