-- The game is in no store yet, so these addresses name no real machine.
return BundlesData {
  androidShopURL = "https://store.vireluna.invalid/android",
  iosShopURL = "https://store.vireluna.invalid/ios",
}
