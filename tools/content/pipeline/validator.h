#pragma once

#include <set>

#include "tools/content/pipeline/string_tables.h"

namespace content {

class Output;
class PackPlan;
class Report;

/// Loads every asset as the game would, but also checks the names of templates and the string keys,
/// and asks each asset and component to validate itself. What is shipped must load without the
/// packs that are not. Gives the string keys that the content names.
std::set<TextKey> ValidateContent(const Output& output, const PackPlan& plan, Report& report);

}  // namespace content
