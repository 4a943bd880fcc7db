#pragma once

#include <vector>

#include "game/online/offer/offer.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace online {
class DiscordOfferPropuct;
}

namespace ui {

class RecourceView;

/// The chat server's gift: its title, its description and a line for each item, with a claim
/// button that gives them all and closes the screen, and a close button that leaves the gift
/// on offer.
class DiscordOfferMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<DiscordOfferMenu>& fields);

  /// Shows the gift of `offer`'s key, with a line for each of its items: the icon, "x{count}"
  /// and, on the line's picture "Frame", the colour of the item's rarity.
  void Init(const online::Offer& offer);
  /// Writes the gift's title and description.
  void UpdateView() override;

  engine::Ref<online::DiscordOfferPropuct> Product() const { return product; }
  /// The item lines, in the gift's order.
  const std::vector<engine::Ref<RecourceView>>& Lines() const { return lines; }

 private:
  void OnCreate() override;
  void Claim();

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> descriprionText;
  engine::Ref<RecourceView> recourceView;  ///< The hidden line that the others copy.
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> claim;

  online::Offer offer;
  engine::Ref<online::DiscordOfferPropuct> product;
  std::vector<engine::Ref<RecourceView>> lines;
};

}  // namespace ui
