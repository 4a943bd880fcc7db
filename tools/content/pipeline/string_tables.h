#pragma once

namespace content {

class Output;
class Report;

/// Replaces the many "strings/<Table>/<topic>" by one `StringTable` for each table. Every entry
/// must have every language, each with the same placeholders.
void MergeStringTables(Output& output, Report& report);

}  // namespace content
