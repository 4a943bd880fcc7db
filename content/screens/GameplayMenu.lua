-- The HUD. What the player is and has lies along the top; what the thumbs work, along the bottom.
local controls = require "screens/hud/_controls"
local money = require "screens/hud/_money"

local EDGE = 24

local markers = ui.box "Targets" { at = "fill", FadeGroup {},
  ui.box "Timers" { at = "fill",
    ui.bar "TimerBar" { size = { 124, 34 }, text = "", active = false,
      TimerBarView { timerText = ref "Text", timerFill = ref "Fill" },
    },
    TimersView { timerBarViewTemplate = ref "TimerBar" },
  },
  ui.bar "HealthBar" { size = { 180, 28 }, color = "gold", FadeGroup { alpha = 0 }, HealthBarView { fill = ref "Fill" } },
  require "screens/hud/_markers",
}

local buffs = ui.row "Buffs" { gap = 8,
  ui.picture "Buff" { size = 72, sprite = "ui/frames/circle", color = "#2A1A0E80",
    ui.picture "Ring" { at = "fill", sprite = "ui/hud/ring", color = "#9BE07A", fill = "Clockwise" },
    ui.icon "Icon" { size = 48 },
    BuffView { image = ref "Icon", fillImage = ref "Ring" },
  },
  BuffsView { buffViewTemplate = ref "Buff" },
}

--- Marks a button for the lessons that point at it, which go on once it is pressed.
local function lesson(key) return TutorialArea { key = key, isButton = true, button = ref "." } end

local menu_buttons = ui.column "Menus" { at = "top_right", margin = EDGE,
  ui.icon_button "Settings" { size = 88, glyph = "gear", SettingButton {} },
  use "screens/hud/CheatsButton",
  ui.icon_button "InventoryButton" { size = 88, sprite = "ui/hud/bag", lesson "InventoryButton" },
  ui.icon_button "MapButton" { size = 88, sprite = "ui/hud/map", MapButton {}, lesson "MapButton" },
  ui.icon_button "QuestButton" { size = 88, sprite = "ui/hud/journal",
    ui.picture "Nudge" { at = "fill", margin = -10, sprite = "ui/hud/ring", color = "gold", active = false, Pulse { swell = 0.15 } },
    ui.icon "QuestHint" { at = "top_left", margin = -8, size = 40, sprite = "ui/signs/quest", active = false, Pulse { swell = 0.2 } },
    ui.picture "Dot" { at = "top_right", margin = -4, size = 28, sprite = "ui/frames/circle", color = "red", active = false },
    QuestButton { dot = ref "Dot", animGo = ref "Nudge" }, lesson "QuestButton",
  },
  ui.icon_button "SocialButton" { size = 88, sprite = "ui/hud/friends", lesson "SocialButton" },
  ui.icon_button "LeaderboardButton" { size = 88, sprite = "ui/hud/cup" },
}

-- The pill is thinner than a finger, so the button reaches beyond it.
local shop_button = {
  ui.picture "Reach" { at = "fill", margin = { 0, -16 }, color = "clear", blocks = true },
  ui.picture "Plus" { size = 36, sprite = "ui/frames/circle", color = "green", ui.icon "Sign" { size = 22, glyph = "plus", color = "white" } },
  Button { sound = "sounds/click" }, ShopButton {},
}

return ui.screen "GameplayMenu" { FadeGroup {},
  markers,
  ui.box "Safe" { at = "fill", SafeArea {},
    ui.box "Controls" { at = "fill", FadeGroup {}, controls, menu_buttons },
    ui.column "Left" { at = "top_left", margin = { EDGE + 8, EDGE + 12 }, align = "top_left",
      use "screens/hud/EnergyBar",
      buffs,
      -- Hidden by its group under menus, so that it keeps its place and a lesson on it waits.
      ui.column "QuestBox" { align = "top_left", FadeGroup {}, use "screens/hud/QuestsView" },
      use "screens/parts/MessagesView" { LayoutSize { ignoreLayout = false } },
    },
    ui.column "Right" { at = "top_right", margin = { EDGE + 104, EDGE + 8 }, align = "top_right",
      ui.row "Money" { gap = 8, money.coins(), money.crystals(), money.tickets(shop_button) },
      use "screens/hud/ZoneView",
    },
    use "screens/hud/LootPanel",
    ui.bar "Download" { at = "bottom", margin = 168, size = { 520, 44 }, text = "", color = "blue" },
    use "screens/hud/QuestLog",
    ui.heading "FPS" { at = "bottom_right", margin = 8, font_size = 26, outline = true, FPSView { fpsText = ref "." } },
  },
  ui.box "PickUps" { at = "fill",
    ui.icon "FlyingItem" { size = 72, active = false, FadeGroup { alpha = 0 } },
    ItemsGameplayView { inventoryTransform = ref "InventoryButton", itemPrefab = ref "FlyingItem", timeMove = 0.7 },
  },
  use "screens/parts/MessageView",
  use "screens/hud/NotEnergyView",

  GameplayMenu {
    canvasGroup = ref ".", control = ref "Controls", targets = ref "Targets", messageView = ref "MessageView",
    socialButton = ref "SocialButton", inventoryButton = ref "InventoryButton",
    questButton = ref "QuestButton", questAnimation = ref "QuestHint", leaderboardButton = ref "LeaderboardButton",
    food1Button = ref "Food1", food2Button = ref "Food2", buildButton = ref "BuildButton", gardenButton = ref "GardenButton", phoneButton = ref "PhoneButton",
    questsView = ref "QuestsView", questBox = ref "QuestBox", zoneView = ref "ZoneView",
    loadBundleView = ref "Download", progressText = ref "Download/Text", progressFill = ref "Download/Fill",
  },
}
