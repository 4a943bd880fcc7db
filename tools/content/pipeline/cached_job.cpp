/*
 * Runs a piece of work, or reuses an earlier run whose inputs are unchanged. While the work runs,
 * what it looks at through the job is noted with a fingerprint, and the files it makes go into the
 * cache by hash. Run stores that record under the job's key, and a later build replays the
 * fingerprints to decide whether it still holds.
 */
#include "tools/content/pipeline/cached_job.h"

#include "engine/assets/file_store.h"
#include "engine/base/fields/fields.h"
#include "tools/content/pipeline/builder.h"

namespace content {
namespace {

/// Raise it when a change to the pipeline itself alters what jobs make.
constexpr int kCacheVersion = 1;

/// Several are kept for each job, as checkouts that share a cache differ in their inputs.
constexpr std::size_t kKeptRuns = 6;

}  // namespace

void Input::Describe(engine::Fields<Input>& fields) {
  fields.Required("kind", &Input::kind);
  fields.Required("name", &Input::name);
  fields.Required("fingerprint", &Input::fingerprint);
}

void Product::Describe(engine::Fields<Product>& fields) {
  fields.Required("inputs", &Product::inputs);
  fields.Required("files", &Product::files);
}

CachedJob::CachedJob(Builder& builder, std::string source, std::string name)
    : builder(builder), source(std::move(source)), name(std::move(name)) {}

Product CachedJob::Run(std::string_view key, const std::function<void()>& work) {
  // The name is part of the key, so jobs with equal keys but different names keep separate notes.
  const std::string fullKey = fmt::format("{}\n{}\n{}", kCacheVersion, name, key);
  std::vector<Product> runs = EarlierRuns(fullKey);
  for (const Product& earlier : runs) {
    if (IsCurrent(earlier)) return earlier;
  }

  // The work fills product through the other methods. If it throws, nothing is remembered, and the
  // next build tries again.
  work();
  builder.CountJobRun();
  // The newest run goes first, so with six already kept, the resize drops the oldest.
  runs.insert(runs.begin(), product);
  runs.resize(std::min(runs.size(), kKeptRuns));
  builder.GetCache().Remember(fullKey, engine::ToJson(runs));
  return product;
}

std::string CachedJob::LookAt(Input::Kind kind, std::string_view inputName) {
  std::string fingerprint = builder.Fingerprint(kind, std::string(inputName), source);
  // An input that does not exist is noted too, with an empty fingerprint, so the job runs again
  // once it appears.
  Note({kind, std::string(inputName), fingerprint});
  return fingerprint;
}

void CachedJob::Absorb(const Product& part) {
  // Taking over the part's inputs makes this job stale whenever the part is. For files, insert
  // keeps an entry that is already there.
  for (const Input& input : part.inputs) Note(input);
  product.files.insert(part.files.begin(), part.files.end());
}

void CachedJob::AddAsset(std::string_view asset, const engine::Value& document) {
  AddFile(engine::AssetFileName(asset), document.ToJson());
}

void CachedJob::AddFile(std::string_view file, std::string_view bytes) {
  // Builder finds the source of a file by shortening the file's name, which works only if that
  // name starts with the job's.
  if (!file.starts_with(name)) throw engine::Error("\"{}\" must start with \"{}\"", file, name);
  product.files[std::string(file)] = builder.GetCache().Put(bytes);
}

std::string CachedJob::ReadSource(std::string_view path) {
  if (!Exists(Input::Kind::Source, path)) throw engine::Error("there is no file {}", path);
  return *builder.ReadSource(std::string(path)).bytes;
}

std::vector<std::string> CachedJob::NamesIn(std::string_view folder) {
  // The result is not needed here. The call notes the folder, so that adding or removing a source
  // in it reruns the job.
  LookAt(Input::Kind::Folder, folder);
  return builder.NamesIn(folder);
}

std::vector<std::string> CachedJob::FoldersIn(std::string_view folder) {
  LookAt(Input::Kind::Folders, folder);
  return builder.FoldersIn(folder);
}

engine::Value CachedJob::ReadAsset(std::string_view asset) {
  const std::string file = engine::AssetFileName(asset);
  if (!Exists(Input::Kind::Output, file)) throw engine::Error("there is no asset \"{}\"", asset);
  return engine::Value::Parse(ReadFile(file));
}

std::string CachedJob::ReadFile(std::string_view file) {
  const std::string hash = LookAt(Input::Kind::Output, file);
  // An empty hash means that no source makes this file.
  if (hash.empty()) throw engine::Error("there is no file \"{}\" in the content", file);
  return builder.GetCache().Get(hash);
}

std::vector<Product> CachedJob::EarlierRuns(const std::string& key) const {
  try {
    // A job without a note reads as an empty list, and so has no earlier runs.
    return engine::FromJson<std::vector<Product>>(builder.GetCache().Recall(key).value_or("[]"));
  } catch (const engine::Error&) {
    return {};  // A damaged note is as good as none.
  }
}

// The inputs are compared in order, so no source is compiled that a real run would not ask for.
bool CachedJob::IsCurrent(const Product& earlier) const {
  const auto isSame = [&](const Input& input) {
    return builder.Fingerprint(input.kind, input.name, source) == input.fingerprint;
  };
  // The cache may have lost files since the note was written, so matching inputs are not enough.
  const auto isKept = [&](const auto& file) { return builder.GetCache().Has(file.second); };
  return std::ranges::all_of(earlier.inputs, isSame) && std::ranges::all_of(earlier.files, isKept);
}

void CachedJob::Note(Input input) {
  // Inputs keep the order in which they were first looked at, which IsCurrent depends on, and
  // repeats are dropped.
  if (std::ranges::count(product.inputs, input) == 0) product.inputs.push_back(std::move(input));
}

}  // namespace content
