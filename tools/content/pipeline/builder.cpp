/*
 * Finds the source files and compiles each on demand, at most once per Builder. Build hands out
 * shared futures, so threads that want the same source wait for a single compile, which runs as a
 * cached job. Jobs come back here for the fingerprints of their inputs, and an input made by
 * another source makes Build run for that source too. The dependencies recorded on the way expose
 * cycles before anything waits on itself.
 */
#include "tools/content/pipeline/builder.h"

#include "engine/assets/sha256.h"
#include "engine/base/error.h"
#include "engine/base/fields/type_info.h"
#include "engine/platform/files.h"
#include "tools/content/lua/script_assets.h"
#include "tools/content/pipeline/step_registry.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScriptExtension = ".lua";

// The path is relative to the source folder. Anything under a top-level kit folder is left out,
// and so is a path with any part that starts with _ or a dot, such as models/_draft/Roof.lua.
bool IsCompiled(const fs::path& path) {
  const auto isHidden = [](const fs::path& part) {
    return part.string().starts_with('_') || part.string().starts_with('.');
  };
  if (*path.begin() == "kit" || std::ranges::any_of(path, isHidden)) return false;
  return path.extension() == kScriptExtension || FindStep<Importer>(path.extension().string());
}

std::string WithoutExtension(fs::path path) { return path.replace_extension(); }

std::string StepVersions(std::string_view name) {
  std::string versions;
  // The versions of all steps with this name are joined, so raising one of them changes the whole
  // text.
  for (const Step& step : StepsNamed(name)) versions += step.version;
  return versions;
}

bool IsRegisteredType(std::string_view name) {
  // The list is taken at the first call, so types registered later are not found. It must be
  // sorted for the binary search.
  static const std::vector<std::string_view> kNames = engine::RegisteredTypeNames();
  return std::ranges::binary_search(kNames, name);
}

}  // namespace

Builder::Builder(fs::path folder, const Cache& cache)
    : sourceFolder(std::move(folder)), cache(cache) {
  if (!is_directory(sourceFolder)) {
    throw engine::Error("there is no folder {}", sourceFolder.string());
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceFolder)) {
    const fs::path path = entry.path().lexically_relative(sourceFolder);
    if (entry.is_regular_file() && IsCompiled(path)) sources.push_back(path);
  }
  // Directory order is unspecified. Sorting makes builds repeatable, and FoldersIn relies on it.
  std::ranges::sort(sources);
  // Several sources may share a name, as Roof.lua and Roof.png do, hence the multimap.
  for (const std::string& path : sources) sourcesByName.emplace(WithoutExtension(path), path);
}

const Product& Builder::Build(const std::string& path, const std::string& requester) {
  std::packaged_task<Product()> task([&] { return Compile(path); });

  std::unique_lock lock(mutex);
  // The test and the insertion below happen under one lock, so two threads cannot each add half of
  // a cycle and then wait for each other.
  if (DependsOn(path, requester)) {
    throw engine::Error("\"{}\" includes itself", WithoutExtension(path));
  }
  dependencies[requester].insert(path);
  const auto [entry, isNew] = products.try_emplace(path, task.get_future());
  const std::shared_future<Product> product = entry->second;
  lock.unlock();

  // Only the thread that made the entry runs the task. It does so unlocked, because Compile takes
  // the same mutex again. An exception is stored in the future, so everyone who asks for this
  // product gets it.
  if (isNew) task();
  return product.get();
}

const Builder::SourceFile& Builder::ReadSource(const std::string& path) {
  const std::lock_guard lock(mutex);
  const auto [entry, isNew] = files.try_emplace(path);
  // Map entries do not move, and this one is filled in only once, so the reference stays good
  // after the lock is released. A missing file keeps an empty hash.
  SourceFile& file = entry->second;
  if (isNew) file.bytes = engine::ReadFileIfPresent(sourceFolder / path);
  if (isNew && file.bytes) file.hash = engine::Sha256(*file.bytes);
  return file;
}

std::vector<std::string> Builder::NamesIn(std::string_view folder) const {
  std::vector<std::string> names;
  for (const std::string& path : sources) {
    if (fs::path(path).parent_path() == folder) names.push_back(WithoutExtension(path));
  }
  return names;
}

std::vector<std::string> Builder::FoldersIn(std::string_view folder) const {
  std::vector<std::string> folders;
  for (const std::string& path : sources) {
    const fs::path inside = fs::path(path).lexically_relative(folder);
    // For the folder models, models/house/Roof.lua leaves house/Roof.lua and yields models/house.
    // A file directly in models has just one part left and is skipped.
    if (inside.empty() || *inside.begin() == ".." || ++inside.begin() == inside.end()) continue;
    const std::string found = (fs::path(folder) / *inside.begin()).string();
    // Paths in one folder are neighbours in the sorted list, so comparing with the last entry is
    // enough.
    if (folders.empty() || folders.back() != found) folders.push_back(found);
  }
  return folders;
}

// Two equal fingerprints mean that the input has not changed for the job. For the folder kinds
// only names count, not what the files hold. An Output may compile the source that makes it.
std::string Builder::Fingerprint(Input::Kind kind, const std::string& name,
                                 const std::string& requester) {
  switch (kind) {
    case Input::Kind::Source:
      return ReadSource(name).hash;
    case Input::Kind::Output:
      return OutputHash(name, requester);
    case Input::Kind::Step:
      return StepVersions(name);
    case Input::Kind::Type:
      return IsRegisteredType(name) ? "registered" : "";
    case Input::Kind::Folder:
      return fmt::to_string(fmt::join(NamesIn(name), "\n"));
    case Input::Kind::Folders:
      return fmt::to_string(fmt::join(FoldersIn(name), "\n"));
  }
  return {};
}

Product Builder::Compile(const std::string& path) {
  const std::string extension = fs::path(path).extension();
  const Importer importer = FindStep<Importer>(extension);
  const std::string version = importer ? StepVersions(extension) : std::string(TopicHash("lua"));
  CachedJob job(*this, path, WithoutExtension(path));
  try {
    return job.Run(fmt::format("{} {} {}", path, ReadSource(path).hash, version),
                   [&] { importer ? importer(job, path) : AddScriptAssets(job, path); });
  } catch (const std::exception& error) {
    const std::string place = SourcePlace(path);
    // An error that already names this source passes unchanged. One from another source gets this
    // place in front, so the message shows the chain of sources that led to it.
    if (std::string_view(error.what()).starts_with(place)) throw;
    throw engine::Error("{}: {}", place, error.what());
  }
}

// "models/house/Roof.asset" comes from models/house/Roof.*, models/house.* or models.*.
std::string Builder::OutputHash(const std::string& file, const std::string& requester) {
  // For models/house/Roof.asset, end goes 23, 17, 12 and 6, so the longest name is tried first.
  // Each source tried is built and becomes a dependency, even if it turns out not to make the
  // file.
  for (std::size_t end = file.size(); end != 0 && end != std::string::npos;
       end = file.find_last_of("./", end - 1)) {
    const auto [first, last] = sourcesByName.equal_range(file.substr(0, end));
    for (auto source = first; source != last; ++source) {
      const auto& made = Build(source->second, requester).files;
      if (const auto found = made.find(file); found != made.end()) return found->second;
    }
  }
  return {};
}

// The caller must hold the mutex. The recursion ends because Build refuses any link that would
// close a cycle.
bool Builder::DependsOn(const std::string& path, const std::string& other) {
  const auto leadsThere = [&](const std::string& next) { return DependsOn(next, other); };
  return path == other || std::ranges::any_of(dependencies[path], leadsThere);
}

}  // namespace content
