return node "PlayerManager" {
  InputManager { dontDestroyOnLoad = true },
  PlayerManager {
    dontDestroyOnLoad = true,
    gameplayCanvas = "templates/menu_host",
    customizationData = "player/customization",
    playerData = "player/profile",
    phone = ref "Phone",
  },
  PlayerDialogueInventoryHandler {},
  PlayerStatus {},
  PlayerInventory {
    goldMoney = "items/gold", crystalMoney = "items/crystal", ticketMoney = "items/ticket",
    baseLocation = "locations/willow_hollow/location",
  },
  -- Runs the quest conversations of those who are not at hand, and the player's monologue.
  node "Phone" { ConversationTrigger {}, ConversationEvents {}, Phone {} },
}
