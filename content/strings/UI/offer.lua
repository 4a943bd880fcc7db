return {
  OfferClaim = { en = "Claim the gift", ru = "Забрать подарок" },
}
