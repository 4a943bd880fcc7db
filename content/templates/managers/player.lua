return node "PlayerManager" {
  InputManager { dontDestroyOnLoad = true },
  PlayerManager {
    dontDestroyOnLoad = true,
    gameplayCanvas = "templates/menu_host",
    customizationData = "player/customization",
    playerData = "player/profile",
  },
  PlayerStatus {},
  PlayerInventory {
    goldMoney = "items/gold", crystalMoney = "items/crystal", ticketMoney = "items/ticket",
    baseLocation = "locations/willow_hollow/location",
  },
}
