#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.h"
#include "game/online/offer/offer.h"

namespace online {

/// Keeps the gifts that the player may claim and shows them: half a second after one becomes
/// available, and again, while it is unclaimed, at each arrival in a location. Each account has
/// its own list, in the preferences, so that the save stays as it is.
class OfferManager : public core::Singleton<OfferManager> {
 public:
  static void Describe(engine::Fields<OfferManager>& fields);

  /// Seconds from a gift becoming available, or from a location being restored, to its screen.
  static constexpr double kShowDelay = 0.5;

  /// The preferences key of the current account's list: "DiscordOffers" for a guest, and the
  /// account's user id after an underscore for anyone else.
  static std::string PreferencesKey();

  /// The current account's gifts.
  static std::vector<Offer> Available();
  static bool IsAvailable(std::string_view offerKey);
  /// Adds the gift and stores the list, unless one of its key is there. Returns whether it did.
  static bool Add(std::string_view offerKey);
  /// Takes the gift of that key off and stores the list. Returns whether it was there.
  static bool Remove(std::string_view offerKey);

  /// Shows the gift `kShowDelay` from now, unless this scene has shown it already.
  static void ShowSoon(std::string_view offerKey);

 private:
  void OnSceneLoaded() override;

  engine::Routine ShowAfterDelay(std::string offerKey);
  engine::Routine ShowAllOnArrival();
  void Show(const std::string& offerKey);

  std::vector<std::string> shownHere;          ///< Keys of the gifts shown in this scene.
  std::vector<engine::RoutineHandle> pending;  ///< Of `ShowAfterDelay`.
  engine::RoutineHandle arrival;
};

}  // namespace online
