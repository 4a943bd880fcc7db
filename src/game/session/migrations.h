#pragma once

// Bringing the saves of older versions up to date. These work on the save manager's tree.

#include <string_view>

namespace session {

/// Compares versions such as "1.10.0" number by number; a number left out is 0.
/// False when either is empty or unreadable.
bool IsVersionBelow(std::string_view version, std::string_view minimum);

/// Moves characters out of the locations' object records, where they used to be kept.
void RecalculateNPCObjects();

/// Fits the saved objects to scenes that have been laid out anew. A building that finds no place
/// goes to the build basket, and what was growing is refunded by letter.
void RefitObjectsToScenes();

}  // namespace session
