#pragma once

#include <string_view>

namespace tests {

/// Hides a shipped asset by a copy whose record has these members in place of its own. `members`
/// is the inside of a JSON record. It has to come before anything loads the asset.
void Retune(std::string_view asset, std::string_view members);

/// Gives the shipped items, recipes, kinds of object and player the values that the tests of the
/// real game are written for, so that balancing the game breaks none of them. Their names,
/// pictures and templates stay the shipped ones.
void UseTestTuning();

}  // namespace tests
