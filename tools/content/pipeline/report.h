#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/objects/object.h"

namespace content {

/// Gathers the mistakes in the content, so that one build names all it can, and the warnings, which
/// fail nothing. Safe on any thread.
class Report {
 public:
  /// `source` is the path of the file at fault.
  void Add(std::string_view source, std::string text);
  void Warn(std::string_view source, std::string text);

  /// Runs `work`, and adds its failure if it throws.
  void Attempt(std::string_view source, const std::function<void()>& work);

  /// Whether there is no mistake, whatever the warnings.
  bool IsEmpty() const { return entries.empty(); }

  /// One line each, sorted, without those that only pass on the failure of another.
  engine::Problems Lines() const;
  engine::Problems WarningLines() const;

 private:
  struct Entry {
    std::string place;
    std::string text;
  };

  static engine::Problems LinesOf(const std::vector<Entry>& entries);

  std::mutex mutex;
  std::vector<Entry> entries;
  std::vector<Entry> warnings;
};

}  // namespace content
