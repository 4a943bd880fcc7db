#pragma once

namespace content {

class Builder;
class Output;
class Report;

/// Checks the items, recipes and kinds of object together. It is a mistake for an id to lie outside
/// the range that `_ids.lua` gives its entry, or for a recipe to be offered by no kind. An item
/// that nothing yields is only warned of, since the game may hand it out in ways that content
/// cannot see.
void CheckCatalogues(Builder& builder, const Output& output, Report& report);

}  // namespace content
