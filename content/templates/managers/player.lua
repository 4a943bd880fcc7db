return node "PlayerManager" {
  InputManager { dontDestroyOnLoad = true },
  PlayerManager {
    dontDestroyOnLoad = true,
    gameplayCanvas = "templates/gameplay_screen",
    customizationData = "player/customization",
    playerData = "player/profile",
  },
  PlayerStatus {},
  PlayerInventory { goldMoney = "items/gold", crystalMoney = "items/crystal", ticketMoney = "items/ticket" },
}
