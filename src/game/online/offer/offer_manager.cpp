/*
 * Keeps the claimable gifts as one JSON string per account in the preferences. Each query reads
 * that string afresh, and each change edits the list and writes it back whole, so a change of
 * account takes effect at the next call. The instance holds just its routines and the keys shown
 * since the last scene load. The delayed showing and the one on arrival both end in `Show`, which
 * lets a gift through once a scene.
 */
#include "game/online/offer/offer_manager.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "game/online/offer/discord_offer_propuct.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace online {
namespace {

constexpr std::string_view kGuestKey = "DiscordOffers";

bool Lists(const std::vector<Offer>& offers, std::string_view offerKey) {
  return std::ranges::find(offers, offerKey, &Offer::offerKey) != offers.end();
}

void Store(const std::vector<Offer>& offers) {
  engine::GetPreferences().SetString(OfferManager::PreferencesKey(),
                                     engine::ToJson(AvailableOffers{offers}));
}

}  // namespace

ENGINE_REGISTER(OfferManager);

void OfferManager::Describe(engine::Fields<OfferManager>& /*fields*/) {}

std::string OfferManager::PreferencesKey() {
  // Without a save manager the guest's list is used, just as for an empty user id.
  const engine::Ref<session::SaveManager> save = session::SaveManager::Instance();
  const std::string userId = save ? session::SaveManager::UserID() : "";
  return userId.empty() ? std::string(kGuestKey) : std::string(kGuestKey) + "_" + userId;
}

std::vector<Offer> OfferManager::Available() {
  const std::string stored = engine::GetPreferences().GetString(PreferencesKey());
  if (stored.empty()) return {};
  try {
    return engine::FromJson<AvailableOffers>(stored).data;
  } catch (const engine::Error& error) {
    engine::LogWarning("The gifts on offer cannot be read, so there are none: {}", error.what());
    // The unreadable text stays stored until the next `Add` replaces it with a list of one gift.
    return {};
  }
}

bool OfferManager::IsAvailable(std::string_view offerKey) { return Lists(Available(), offerKey); }

bool OfferManager::Add(std::string_view offerKey) {
  std::vector<Offer> offers = Available();
  if (Lists(offers, offerKey)) return false;
  offers.push_back(Offer{std::string(offerKey)});
  Store(offers);
  return true;
}

bool OfferManager::Remove(std::string_view offerKey) {
  std::vector<Offer> offers = Available();
  if (std::erase(offers, Offer{std::string(offerKey)}) == 0) return false;
  Store(offers);
  // Another quest may make it available again, and then it is shown again.
  if (const engine::Ref<OfferManager> manager = Registered()) {
    std::erase(manager->shownHere, offerKey);
  }
  return true;
}

void OfferManager::ShowSoon(std::string_view offerKey) {
  if (const engine::Ref<OfferManager> manager = Instance()) {
    manager->pending.push_back(
        manager->StartRoutine(manager->ShowAfterDelay(std::string(offerKey))));
  }
}

void OfferManager::OnSceneLoaded() {
  // The arrival shows whatever is still waiting.
  for (const engine::RoutineHandle& each : pending) each.Stop();
  // A delayed showing left running could open its screen before the new location has loaded.
  pending.clear();
  shownHere.clear();
  arrival.Stop();
  arrival = StartRoutine(ShowAllOnArrival());
}

engine::Routine OfferManager::ShowAfterDelay(std::string offerKey) {
  co_await engine::Seconds(kShowDelay);
  // Asked again after the wait, since the gift may have been claimed in that half second.
  if (IsAvailable(offerKey)) Show(offerKey);
}

engine::Routine OfferManager::ShowAllOnArrival() {
  co_await engine::Until([] { return world::LevelManager::IsLoad(); });
  co_await engine::Seconds(kShowDelay);
  // `Available` returns a list of its own, so `Remove` can rewrite the stored one without
  // disturbing this loop.
  for (const Offer& offer : Available()) {
    if (DiscordOfferPropuct::Find(offer.offerKey)) {
      Show(offer.offerKey);
    } else {
      engine::LogWarning("The gift \"{}\" is gone from the game, so it is offered no more",
                         offer.offerKey);
      Remove(offer.offerKey);
    }
  }
}

void OfferManager::Show(const std::string& offerKey) {
  if (std::ranges::find(shownHere, offerKey) != shownHere.end()) return;
  // Noted before the screen is asked for, so a second routine with the same key stops at the check
  // above.
  shownHere.push_back(offerKey);
  DiscordOfferPropuct::ShowOffer(Offer{offerKey});
}

}  // namespace online
