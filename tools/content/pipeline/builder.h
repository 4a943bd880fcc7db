#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/content/pipeline/cache.h"
#include "tools/content/pipeline/cached_job.h"

namespace content {

/// How messages name the source file at `path`.
inline std::string SourcePlace(std::string_view path) { return "content/" + std::string(path); }

/// Compiles source files, each at most once, in whatever order they are asked for, on any thread.
class Builder {
 public:
  struct SourceFile {
    std::optional<std::string> bytes;  ///< None when there is no such file.
    std::string hash;
  };

  Builder(std::filesystem::path sourceFolder, const Cache& cache);

  /// The paths of the files that compile to something, sorted.
  const std::vector<std::string>& Sources() const { return sources; }

  /// Those that lie directly in `folder`, without their extensions.
  std::vector<std::string> NamesIn(std::string_view folder) const;
  /// The folders directly in `folder` that hold such files, at any depth.
  std::vector<std::string> FoldersIn(std::string_view folder) const;

  /// What the file at `path` compiles to. `requester` is the source that needs it, if one does.
  const Product& Build(const std::string& path, const std::string& requester = {});

  const SourceFile& ReadSource(const std::string& path);
  std::string Fingerprint(Input::Kind kind, const std::string& name, const std::string& requester);

  const Cache& GetCache() const { return cache; }

  /// How many jobs were not in the cache.
  int JobsRun() const { return jobsRun; }
  void CountJobRun() { ++jobsRun; }

 private:
  Product Compile(const std::string& path);
  std::string OutputHash(const std::string& file, const std::string& requester);
  bool DependsOn(const std::string& path, const std::string& other);

  std::filesystem::path sourceFolder;
  const Cache& cache;
  std::vector<std::string> sources;
  std::multimap<std::string, std::string> sourcesByName;
  std::atomic<int> jobsRun = 0;

  std::mutex mutex;  ///< Guards the members below.
  std::map<std::string, SourceFile> files;
  std::map<std::string, std::shared_future<Product>> products;
  std::map<std::string, std::set<std::string>> dependencies;
};

}  // namespace content
