-- The thank-you for joining the game's chat server. Vera's lost parcel names it, so it comes once
-- the parcel is back.
return DiscordOfferPropuct {
  offerKey = "chat_server",
  offerNameKey = "ChatServerGift",
  offerDescriptionKey = "ChatServerGiftDescription",
  productes = {
    { item = "items/crystal", count = 15 },
    { item = "items/soup", count = 3 },
    { item = "items/biofuel", count = 4 },
    { item = "items/tomato_seeds", count = 6 },
  },
}
