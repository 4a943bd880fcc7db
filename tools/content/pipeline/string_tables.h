#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace content {

class Output;
class Report;

/// A key of a string table, such as "UI" and "Shop".
using TextKey = std::pair<std::string, std::string>;

/// Replaces the many "strings/<Table>/<topic>" by one `StringTable` for each table. Every entry
/// must have every language, each with the same placeholders. Gives the source file of each key.
std::map<TextKey, std::string> MergeStringTables(Output& output, Report& report);

/// Warns of each key that `used`, the keys that content names, lacks, and that no string literal in
/// the C++ files below `code` spells.
void WarnOfUnusedKeys(const std::map<TextKey, std::string>& written, const std::set<TextKey>& used,
                      const std::filesystem::path& code, Report& report);

}  // namespace content
