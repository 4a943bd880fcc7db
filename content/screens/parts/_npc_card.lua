-- A person's card, for the screens of friendships: portrait, name, element, the level of the
-- friendship, its bar of eight hearts with a marker above each that opens a quest, and what would
-- raise it now. `options.clickable` lets a tap open the person's own screen.
local SEGMENTS, HEART, PORTRAIT = 8, 44, 144

local function segment(index)
  return ui.box("Heart" .. index) { size = { HEART, HEART + 30 },
    ui.icon "Empty" { at = "bottom", size = HEART, sprite = "ui/social/heart_empty" },
    ui.icon "Full" { at = "bottom", size = HEART, sprite = "ui/social/heart_full", fill = "Upward", amount = 0 },
    ui.icon "Rim" { at = "bottom", size = HEART, sprite = "ui/social/heart_rim" },
    ui.icon "Quest" { at = "top", size = 32, sprite = "ui/signs/quest", FadeGroup { alpha = 0, blocksPointer = false } },
  }
end

local function bar()
  local hearts, progress = {}, {}
  for index = 1, SEGMENTS do
    hearts[index] = segment(index)
    progress[index] = { Image = ref("Heart" .. index .. "/Full"), Quest = ref("Heart" .. index .. "/Quest") }
  end
  return ui.row "Hearts" { gap = 4, hearts }, progress
end

local function readiness(name, sprite)
  return ui.picture(name) { size = 56, sprite = "ui/frames/circle", color = "green", active = false,
    ui.icon "Sign" { at = "fill", margin = 10, sprite = sprite },
  }
end

return function(name, options)
  local hearts, progress = bar()
  return ui.card(name) { layout = "column", gap = 12, padding = { 32, 28 }, width = options.width or 620,
    active = options.active, stretch = true,
    ui.picture "Pulse" { at = "fill", margin = -10, sprite = "ui/frames/selection", active = false, Pulse {} },
    ui.row "Head" { gap = 24, align = "left",
      ui.picture "Frame" { size = PORTRAIT, sprite = "ui/frames/circle", color = "sand",
        ui.icon "Portrait" { at = "fill", margin = 10 },
      },
      ui.column "Who" { gap = 8, grow = { 1, 0 }, align = "left", stretch = true,
        ui.heading "Name" { text = "", font_size = 44, color = "wood", align = "Left", wrap = false },
        ui.row "Element" { gap = 8, align = "left",
          ui.icon "ElementSign" { size = 36, glyph = "sparkles", color = "gold" },
          ui.label "ElementName" { text = "", font_size = 28, color = "faint", align = "Left", wrap = false },
        },
      },
    },
    ui.row "Level" { gap = 10, height = 64,
      ui.icon "LevelSign" { size = 40, sprite = "ui/social/heart" },
      ui.heading "LevelName" { text = "", font_size = 32, align = "Left", wrap = false, grow = { 1, 0 } },
      readiness("GiftReady", "ui/social/gift"), readiness("TalkReady", "ui/social/talk"),
    },
    ui.label "About" { text = "", font_size = 28, align = "Left", active = options.about ~= false },
    hearts,
    options.clickable and Button { sound = "sounds/click" } or nil,
    NPCView {
      nameText = ref "Name", descriptionText = ref "About", elementText = ref "ElementName",
      relationText = ref "LevelName", icon = ref "Portrait", gift = ref "GiftReady", talk = ref "TalkReady",
      animationSelect = ref "Pulse", relationProgress = progress,
    },
  }
end
