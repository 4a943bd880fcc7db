-- The lessons that come when they are first needed. Their steps point at the HUD by the names of
-- its nodes, at a menu's part as "<Menu>.<Node>", and at a whole menu by its name.

local OPENING = "quests/opening/"

--- A step that lights up `key` and waits for it to be used, with a hand on it.
local function tap(key, hint, fields)
  local step = { Key = key, KeyText = hint, TypeUI = "AreaClickable", ShowHand = true }
  for name, value in pairs(fields or {}) do step[name] = value end
  return step
end

--- A hand over the action button that leaves the game as it is.
local function hand(motion)
  return { { Key = "ActionButton", TypeUI = "NonClickable", ShowHand = true, HandAnimationType = motion, backgroundAlpha = 0 } }
end

return node "TutorialManager" {
  TutorialManager { dontDestroyOnLoad = true,
    -- A full bag: crystals and the way to more cells, until the bag has grown; then a chest to build.
    noInventorySpaceUIStages = {
      tap("InventoryButton", "BagFullHint"),
      tap("InventoryMenu.BuyCells", "BuyCellsHint"),
    },
    containerObject = "objects/chest",

    -- The first time energy runs out: a loaf of bread, and where to eat it.
    itemAddForNotEnoughEnergy = "items/bread",
    notEnoughEnergyUIStages = {
      { Key = "EnergyBar", KeyText = "EnergyBarHint", TypeUI = "BackgroundClickable", backgroundAlpha = 0.7 },
      tap("InventoryButton", "EatHint"),
    },

    -- The cleaner's parts are the first long jobs: the first boost of one is free.
    needBoostQuest = OPENING .. "cleaner",
    boostCraftUIStages = {
      tap("ActionButton", "OpenCraftAgainHint"),
      tap("CraftMenu.Boost", "BoostHint"),
    },

    -- The old washer in the yard is the first thing that takes more than a tap. It is selected by
    -- walking past, so the lesson holds nothing back.
    destoryQuest = OPENING .. "yard",
    globalIDDestoryObject = "TRASH_3",
    destoryIntercatUIStages = {
      tap("ActionButton", "DestroyHint", { TypeUI = "NonClickable", HandAnimationType = "Press", backgroundAlpha = 0.35 }),
    },

    -- Until the yard's trees are down, the hand shows how to use what the quest points at.
    minimumIntecratQuest = OPENING .. "tree",
    objectClickIntercatUIStages = hand "Click",
    objectPressIntercatUIStages = hand "Press",
  },
}
