#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "tools/content/job.h"

namespace content {

class Builder;

/// Something that a job has looked at, and what it found.
struct Input {
  enum class Kind {
    Source,   ///< A source file.
    Output,   ///< A compiled file.
    Step,     ///< The steps of a name.
    Type,     ///< A registered type.
    Folder,   ///< The sources in a folder.
    Folders,  ///< The folders in a folder.
  };

  static void Describe(engine::Fields<Input>& fields);
  bool operator==(const Input&) const = default;

  Kind kind = Kind::Source;
  std::string name;
  std::string fingerprint;  ///< A hash or version; empty when there is no such thing.
};

/// What a job has made, and from what.
struct Product {
  static void Describe(engine::Fields<Product>& fields);

  std::vector<Input> inputs;                 ///< In the order they were first looked at.
  std::map<std::string, std::string> files;  ///< Their hashes in the cache, by name.
};

/// A job that notes all it looks at, and is skipped when an earlier run saw the same.
class CachedJob : public virtual Job {
 public:
  /// `source` is the path of the source file that the job belongs to.
  CachedJob(Builder& builder, std::string source, std::string name);

  /// What `work` adds to this job. `key` stands for all it depends on besides the noted inputs.
  Product Run(std::string_view key, const std::function<void()>& work);

  /// Notes an input, and gives its fingerprint.
  std::string LookAt(Input::Kind kind, std::string_view name);
  bool Exists(Input::Kind kind, std::string_view name) { return !LookAt(kind, name).empty(); }

  /// A job for one part of this one's work, and taking over what it has made.
  CachedJob Part(std::string partName) const { return {builder, source, std::move(partName)}; }
  void Absorb(const Product& part);

  const std::string& Name() const override { return name; }
  void AddAsset(std::string_view asset, const engine::Value& document) override;
  void AddFile(std::string_view file, std::string_view bytes) override;
  std::string ReadSource(std::string_view path) override;
  std::vector<std::string> NamesIn(std::string_view folder) override;
  std::vector<std::string> FoldersIn(std::string_view folder) override;
  engine::Value ReadAsset(std::string_view asset) override;
  std::string ReadFile(std::string_view file) override;

 private:
  std::vector<Product> EarlierRuns(const std::string& key) const;
  bool IsCurrent(const Product& earlier) const;
  void Note(Input input);

  Builder& builder;
  std::string source;
  std::string name;
  Product product;
};

}  // namespace content
