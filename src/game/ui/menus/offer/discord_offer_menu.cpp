/*
 * Shows the gift that an offer's key names and lets the player claim it. Init looks the product
 * up, builds one line per item and then has UpdateView write the texts. The product may be null
 * for an unknown key, so Init, UpdateView and Claim each test it.
 */
#include "game/ui/menus/offer/discord_offer_menu.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/events/menu_handlers.h"
#include "game/online/offer/discord_offer_propuct.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;

ENGINE_REGISTER(DiscordOfferMenu);

void DiscordOfferMenu::Describe(engine::Fields<DiscordOfferMenu>& fields) {
  fields.Required("nameText", &DiscordOfferMenu::nameText);
  fields.Required("descriprionText", &DiscordOfferMenu::descriprionText);
  fields.Required("recourceView", &DiscordOfferMenu::recourceView);
  fields.Required("close", &DiscordOfferMenu::close);
  fields.Required("claim", &DiscordOfferMenu::claim);
}

void DiscordOfferMenu::OnCreate() {
  SetShown(recourceView, false);
  claim->onClick.Add(this, [this] { Claim(); });
  close->onClick.Add(
      this, [] { core::EventBus::RaiseEvent(&events::IOfferUIHandler::CloseDiscordOffer); });
}

void DiscordOfferMenu::Init(const online::Offer& newOffer) {
  offer = newOffer;
  product = online::DiscordOfferPropuct::Find(offer.offerKey);
  // An unknown key is logged and the screen still opens, with empty texts and no lines.
  if (!product) engine::LogError("There is no gift \"{}\" to show", offer.offerKey);

  const std::vector<core::FastItem> items =
      product ? product->GetItems() : std::vector<core::FastItem>{};
  // Resized even for an empty list, so lines of an earlier gift do not remain.
  ResizeCopies(lines, recourceView, items.size());
  const Ref<core::ItemsData> catalogue = core::ItemManager::Items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const Ref<core::Item> item = catalogue->GetItemByID(items[index].ID());
    // An item that the catalogue lacks still gets its line and count, but no icon.
    lines[index]->Init(item ? item->Icon() : nullptr, fmt::format("x{}", items[index].Count()));
    const Ref<engine::Node> frame = lines[index]->GetNode().Find("Frame");
    if (item && frame) {
      frame->Get<engine::Picture>()->SetColor(catalogue->GetRareColor(item->GetRareItemType()));
    }
  }
  UpdateView();
}

// Touches the two texts only; the item lines are rebuilt in Init.
void DiscordOfferMenu::UpdateView() {
  nameText->SetText(product ? product->OfferName() : "");
  descriprionText->SetText(product ? product->OfferDescription() : "");
}

void DiscordOfferMenu::Claim() {
  if (product) product->ClaimReward();
  // Fires the close button's own event, so claiming leaves by the same path as closing. It runs
  // without a product too, so the claim button still closes an empty screen.
  close->onClick();
}

}  // namespace ui
