#pragma once

#include <map>
#include <string>

#include "engine/assets/file_store.h"
#include "engine/base/fields/value.h"
#include "tools/content/pipeline/cache.h"

namespace content {

/// The compiled files, before they are packed. Their bytes lie in the cache.
class Output : public engine::FileStore {
 public:
  struct File {
    std::string hash;
    std::string source;  ///< The path of the source file that it was made from.
  };

  explicit Output(const Cache& cache) : cache(cache) {}

  std::vector<std::string> Names() const override;
  bool Contains(std::string_view name) const override { return files.contains(name); }
  std::string Read(std::string_view name) const override;

  engine::Value ReadAsset(std::string_view name) const;
  void AddAsset(std::string_view name, const engine::Value& document, std::string source);

  std::map<std::string, File, std::less<>> files;

 private:
  const Cache& cache;
};

}  // namespace content
