#pragma once

// A journal is a file with one JSON value to a line.

#include <filesystem>

#include "engine/base/fields/value.h"

namespace engine {

/// Adds a line, making the file and its folders if need be. A file that has grown large is first
/// moved to "NAME.old", in place of the one before. A failure is logged as a warning.
void AppendToJournal(const std::filesystem::path& file, const Value& entry);

/// Every line; none when there is no such file. Throws `Error` for a line that is not JSON.
Value::List ReadJournal(const std::filesystem::path& file);

}  // namespace engine
