/*
 * Collects mistakes and warnings under one lock, and turns either list into sorted lines without
 * duplicates.
 */
#include "tools/content/pipeline/report.h"

#include <set>

#include "tools/content/pipeline/builder.h"

namespace content {

void Report::Add(std::string_view source, std::string text) {
  const std::lock_guard lock(mutex);
  entries.push_back({SourcePlace(source), std::move(text)});
}

void Report::Warn(std::string_view source, std::string text) {
  const std::lock_guard lock(mutex);
  warnings.push_back({SourcePlace(source), std::move(text)});
}

// Catches just what derives from `std::exception`; anything else that is thrown passes through to
// the caller.
void Report::Attempt(std::string_view source, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Add(source, error.what());
  }
}

engine::Problems Report::Lines() const { return LinesOf(entries); }

engine::Problems Report::WarningLines() const { return LinesOf(warnings); }

engine::Problems Report::LinesOf(const std::vector<Entry>& entries) {
  std::set<std::string> lines;
  for (const Entry& entry : entries) {
    // "a: b" is left out when another entry says just "b". No entry is its own cause, since the
    // added ": " makes the ending longer than the text.
    const auto isCause = [&](const Entry& other) {
      return entry.text.ends_with(": " + other.text);
    };
    if (std::ranges::any_of(entries, isCause)) continue;
    // A text that already begins with its place does not get it twice.
    lines.insert(entry.text.starts_with(entry.place) ? entry.text
                                                     : entry.place + ": " + entry.text);
  }
  return {lines.begin(), lines.end()};
}

}  // namespace content
