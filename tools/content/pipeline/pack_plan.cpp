/*
 * Decides which pack each compiled file goes into, and writes the packs with a catalogue of their
 * sizes and hashes. The constructor fills the list of planned packs and leaves at least one in it,
 * which the lookup by prefix counts on. Writing groups the names in the output by that lookup and
 * brings each pack that got a file up to date. The catalogue follows once all its packs are there.
 */
#include "tools/content/pipeline/pack_plan.h"

#include "engine/assets/pack.h"
#include "engine/assets/sha256.h"
#include "engine/platform/files.h"
#include "tools/content/lua/script.h"
#include "tools/content/pipeline/builder.h"
#include "tools/content/pipeline/output.h"
#include "tools/content/recipe.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// Makes the file at `path` a pack of the named files, unless it is one, and gives its bytes' hash.
std::string WritePack(const fs::path& path, const std::vector<std::string>& names,
                      const Output& output, const Cache& cache) {
  // Holds the names as well as the hashes, so that a renamed file changes the key even when its
  // bytes stay the same.
  std::string key = "pack";
  for (const std::string& name : names) key += "\n" + name + output.files.at(name).hash;
  // A known key is not enough: the pack at `path` may since have been written from other content,
  // so its own hash must match too.
  if (const auto known = cache.Recall(key); known && known == engine::Sha256OfFile(path))
    return *known;

  std::map<std::string, std::string> files;
  for (const std::string& name : names) files[name] = output.Read(name);
  engine::Pack::Write(path, files);
  std::string hash = engine::Sha256OfFile(path);
  cache.Remember(key, hash);
  return hash;
}

void RemoveStalePacks(const fs::path& folder, const engine::Catalogue& catalogue) {
  for (const fs::path& path : fs::directory_iterator(folder)) {
    const auto isIt = [&](const auto& pack) { return path.filename() == pack.FileName(); };
    if (path.extension() == ".pack" && std::ranges::none_of(catalogue.packs, isIt)) remove(path);
  }
}

}  // namespace

void PackPlan::PlannedPack::Describe(engine::Fields<PlannedPack>& fields) {
  fields.Base<engine::PackInfo>();
  fields.Optional("prefixes", &PlannedPack::prefixes);
}

PackPlan::PackPlan(Builder& builder) {
  const std::string source(kSource);
  CachedJob job(builder, source, "");
  if (job.Exists(Input::Kind::Source, source)) {
    engine::ReadAt(SourcePlace(source),
                   [&] { packs = ReadRecipe<std::vector<PlannedPack>>(RunScript(job, source)); });
  }
  // This also covers a script that lists no packs, since `PackOf` takes the front of the list.
  if (packs.empty()) packs.emplace_back().name = "base";
}

const engine::PackInfo& PackPlan::PackOf(std::string_view file) const {
  const PlannedPack* best = &packs.front();
  // With the prefixes "ui/" and "ui/shop/", the file "ui/shop/a" goes by the second. Of two equal
  // prefixes the earlier pack wins, and an empty prefix never does.
  std::size_t longest = 0;
  for (const PlannedPack& pack : packs) {
    for (const std::string& prefix : pack.prefixes) {
      if (!file.starts_with(prefix) || prefix.size() <= longest) continue;
      best = &pack;
      longest = prefix.size();
    }
  }
  return *best;
}

void PackPlan::Write(const Output& output, const Cache& cache, const fs::path& folder) const {
  std::map<std::string, std::vector<std::string>> namesByPack;
  for (const std::string& name : output.Names()) namesByPack[PackOf(name).name].push_back(name);

  create_directories(folder);
  engine::Catalogue catalogue;
  for (const engine::PackInfo& planned : packs) {
    // A pack without files is neither written nor listed, so an old one of its name is removed
    // below.
    if (!namesByPack.contains(planned.name)) continue;
    engine::PackInfo& pack = catalogue.packs.emplace_back(planned);
    const fs::path path = folder / pack.FileName();
    pack.sha256 = WritePack(path, namesByPack[pack.name], output, cache);
    pack.size = static_cast<std::int64_t>(file_size(path));
  }

  const std::string json = engine::ToJson(catalogue);
  engine::Catalogue::Parse(json);  // Throws for what the game would refuse.
  engine::WriteFileAtomically(folder / engine::Catalogue::kFileName, json);
  // Comes last, so that old packs go only when the catalogue that no longer names them is in
  // place.
  RemoveStalePacks(folder, catalogue);
}

}  // namespace content
