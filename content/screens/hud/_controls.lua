-- What the thumbs work: the stick on the left, and an arc of buttons round the action button.

local ACTION = { -170, 170 } -- From the bottom right corner.

--- A round button, `distance` from the action button in the direction `degrees`.
local function around(name, degrees, distance, options)
  local angle = math.rad(degrees)
  options.at, options.pivot, options.blocks = "bottom_right", { 0.5, 0.5 }, true
  options.position = { ACTION[1] + distance * math.cos(angle), ACTION[2] + distance * math.sin(angle) }
  options.size, options.sprite = options.size or 112, options.sprite or "ui/hud/glass"
  return ui.picture(name)(options)
end

local function click() return Button { sound = "sounds/click" } end

local function gauge(name, color, parts)
  return ui.picture(name) { at = "fill", sprite = "ui/hud/ring", color = color, fill = "Clockwise", parts }
end

local function food_slot(name, slot)
  return ui.picture(name) { size = 104, sprite = "ui/hud/glass", blocks = true, click(),
    ui.icon "Icon" { size = 72, sprite = "ui/hud/meal", FadeGroup { alpha = 0.4 } },
    ui.icon "Energy" { at = "top_left", size = 34, sprite = "ui/signs/energy", active = false },
    ui.heading "Count" { at = "bottom_right", margin = { -4, -4 }, font_size = 28, outline = true, wrap = false },
    EquipFoodSlotView { icon = ref "Icon", indexSlot = slot, countText = ref "Count", isEnergy = ref "Energy" },
  }
end

return {
  ui.picture "CameraPad" { at = "fill", color = "clear", blocks = true,
    ui.icon "Hint" { at = { 0.74, 0.52 }, size = 104, sprite = "ui/hud/look", color = "#FFFFFF90" },
    -- Where a lesson asks for the first drag: the hint hides after a while, this stays.
    ui.box "LookSpot" { at = { 0.74, 0.52 }, size = 320, TutorialArea { key = "CameraPad", isPointerHandler = true } },
    CameraPad { icon = ref "Hint" },
  },
  use "screens/hud/Joystick",

  around("ActionButton", 0, 0, { size = 192, sprite = "ui/buttons/round_plain", overhang = 43,
    -- Show while there is something to act on, or to clear away, and so the lessons on the button
    -- wait for them.
    ui.picture "Ready" { at = "fill", margin = -12, sprite = "ui/hud/ring", color = "#FFF3CFB0", FadeGroup { alpha = 0, blocksPointer = false },
      TutorialArea { key = "ActionButton", isPointerHandler = true },
    },
    ui.box "Clearing" { at = "fill", margin = -12, FadeGroup { alpha = 0, blocksPointer = false },
      TutorialArea { key = "ActionButton.Hold", isPointerHandler = true },
    },
    ui.icon "Icon" { size = 124, sprite = "icons/actions/pick_up" },
    ActionButton {}, ActionButtonView { image = ref "Icon", ready = ref "Ready", clearing = ref "Clearing" },
  }),
  around("SprintButton", 197, 200, { size = 124, click(),
    ui.picture "Selected" { at = "fill", sprite = "ui/hud/glow", active = false },
    gauge("Breath", "gold", { FadeGroup {}, EnergySprintView { image = ref "." } }),
    ui.icon "Icon" { size = 80, sprite = "ui/hud/run" },
    SprintView { icon = ref "Icon", selected = ref "Selected", energySprintView = ref "Breath" },
  }),
  around("CrouchButton", 152, 196, { click(), FadeGroup {},
    gauge("Recovery", "cream"),
    ui.icon "Icon" { size = 72, sprite = "ui/hud/crouch" },
    CrouchButtonView {
      walkSprite = "ui/hud/crouch", crouchSprite = "ui/hud/stand", image = ref "Icon",
      fillCooldawn = ref "Recovery", button = ref ".", canvasGroup = ref ".",
    },
  }),
  around("AutoMoveButton", 192, 334, { size = 104, sprite = "ui/hud/auto_off", click(), FadeGroup {},
    AutoMoveView { active = "ui/hud/auto_on", disactive = "ui/hud/auto_off" },
  }),
  around("BuildButton", 110, 196, { click(), FadeGroup {},
    ui.picture "Outline" { size = 124, sprite = "ui/hud/ring", color = "gold", active = false, Pulse { swell = 0.15 } },
    ui.icon "Icon" { size = 76, sprite = "ui/hud/hammer" },
    TutorialArea { key = "BuildButton", isButton = true, button = ref "." },
    BuildButtonView { outlineAnimation = ref "Outline" },
  }),
  around("GardenButton", 128, 330, { click(), FadeGroup {},
    ui.icon "Icon" { size = 76, sprite = "icons/garden/shovel" },
    GardenButtonView {},
  }),
  around("PhoneButton", 70, 204, { click(), FadeGroup {},
    ui.icon "Icon" { size = 76, sprite = "ui/hud/phone" },
    PhoneButtonView {},
  }),

  ui.row "QuickFood" { at = "bottom", margin = 40, food_slot("Food1", 4), food_slot("Food2", 5) },
}
