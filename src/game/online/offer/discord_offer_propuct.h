#pragma once

#include <string_view>

namespace online {

/// A gift of items from the game's chat server, which a finished quest can make available.
/// Not built yet: the gifts, their screen and the list of those on offer, so a key makes nothing
/// available.
class DiscordOfferPropuct {
 public:
  /// Makes the gift of that key available, unless it is already, and offers it.
  static void ActivateOffer(std::string_view /*offerKey*/) {}
};

}  // namespace online
