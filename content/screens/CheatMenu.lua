-- The developers' menu: tabs along the top, and a page of each under them.
local dialog = require "parts/_dialog"

local PAGE_WIDTH, PAGE_HEIGHT = 1240, 600
local CAPTION = 300

local TABS = { "Items", "Quests", "Zone", "Locations", "Characters" }

local tabs, panels = {}, {}
for index, name in ipairs(TABS) do
  tabs[index] = cells.tab(name .. "Tab") { text = ui.key("Cheat" .. name .. "Tab"), on = index == 1, font_size = 30 }
  panels[index] = { panel = ref(name .. "Page"), button = ref(name .. "Tab") }
end

--- A page that fills the space under the tabs.
local function page(name, parts)
  parts.at, parts.active = "fill", false
  return ui.column(name .. "Page")(parts)
end

--- A caption at the left of a line, and its control.
local function line(name, caption, control)
  return ui.row(name) { gap = 24, height = 96, align = "left",
    ui.heading "Caption" { text = ui.key(caption), width = CAPTION, font_size = 32, align = "Left" },
    control,
  }
end

-- Items: how many, and a button for each item of the catalogue.
local item_button = cells.resource "Item" { size = 112, active = false,
  ui.picture "Reach" { at = "fill", color = "clear", blocks = true },
  Button { sound = "sounds/click" },
}

local items_page = page("Items", { gap = 16, active = true, stretch = true,
  line("Count", "CheatCount", {
    ui.slider "CountSlider" { width = 640, min = 0, max = 100, value = 10, whole_numbers = true },
    ui.pill "CountBadge" { height = 64, min_size = { 112, 0 }, color = "#F2E9DA",
      ui.heading "CountValue" { text = "10", font_size = 34, wrap = false },
    },
  }),
  ui.list "Items" { grow = { 0, 1 }, layout = "grid", columns = 9, cell = 112, gap = 16, padding = { 36, 24 }, item_button },
})

-- Quests and resets: one button each, the save's deletion apart.
local function action(name, key, glyph, tone)
  return ui.button(name) { text = ui.key(key), glyph = glyph, tone = tone or "plain", width = 580, font_size = 32 }
end

local quests_page = page("Quests", { gap = 28, align = "top",
  ui.grid "Actions" { columns = 2, cell = { 580, 88 }, gap = 28,
    action("CompleteQuest", "CheatCompleteQuest", "tick", "main"),
    action("QuestItems", "CheatQuestItems", "plus"),
    action("ResetPuzzles", "CheatResetPuzzles", "rotate"),
    action("ResetOrders", "CheatResetOrders", "pin"),
    action("ResetInventory", "CheatResetInventory", "bin"),
  },
  ui.spacer "Gap" { height = 24, grow = false },
  ui.well "Danger" { gap = 16, padding = { 32, 24 },
    ui.label "DeleteHint" { text = ui.key "CheatDeleteSaveHint", font_size = 28, color = "faint", width = 1040 },
    action("DeleteSave", "CheatDeleteSave", "bin", "refusal"),
  },
})

-- The zone the player stands in.
local function pollution(name)
  return ui.row(name) { gap = 24, height = 96, align = "left",
    ui.icon "Icon" { size = 56, sprite = "ui/hud/" .. name:lower() },
    ui.heading "Caption" { text = ui.key("Cheat" .. name), width = CAPTION - 80, font_size = 32, align = "Left" },
    ui.slider "Slider" { width = 720 },
  }
end

local zone_page = page("Zone", { gap = 12, align = "top",
  ui.heading "ZoneName" { text = "", font_size = 38, height = 64 },
  ui.label "ZoneHint" { text = ui.key "CheatZoneHint", font_size = 28, color = "faint", width = 1000 },
  ui.well "Sliders" { gap = 8, padding = { 40, 16 }, pollution "Ground", pollution "Water", pollution "Air" },
})

-- A button for each location.
local locations_page = page("Locations", { gap = 16, align = "top",
  ui.label "LocationsHint" { text = ui.key "CheatLocationsHint", font_size = 28, color = "faint", width = 1000 },
  ui.grid "Places" { columns = 2, cell = { 580, 88 }, gap = 28,
    ui.button "Location" { text = "", glyph = "pin", tone = "plain", width = 580, font_size = 32, active = false },
  },
})

-- A relation slider for each character.
local characters_page = page("Characters", { gap = 16, stretch = true,
  ui.list "People" { grow = { 0, 1 }, gap = 8, padding = { 40, 16 },
    ui.row "Person" { gap = 24, height = 96, align = "left", active = false,
      ui.heading "Name" { text = "", width = CAPTION, font_size = 32, align = "Left" },
      ui.slider "Slider" { width = 760, whole_numbers = true },
    },
  },
})

local menu = CheatMenu {
  activePanels = panels, close = ref "Close", itemButtonPrefab = ref "Item",
  complitedQuestButton = ref "CompleteQuest", addItemQuestButton = ref "QuestItems",
  resetRandomQuestButton = ref "ResetOrders", resetPuzzles = ref "ResetPuzzles",
  resetInventory = ref "ResetInventory", deleteSave = ref "DeleteSave",
  sliderItemCount = ref "CountSlider", textSliderItemCount = ref "CountValue",
  sliderGround = ref "Ground/Slider", sliderWater = ref "Water/Slider", sliderAir = ref "Air/Slider",
  zoneText = ref "ZoneName", locationButton = ref "Location", npcRowPrefab = ref "Person",
}

return dialog("CheatMenu", menu, { title = ui.key "CheatTitle", padding = { 48, 48 }, gap = 24,
  ui.row "Tabs" { gap = 12, tabs },
  ui.box "Pages" { size = { PAGE_WIDTH, PAGE_HEIGHT },
    items_page, quests_page, zone_page, locations_page, characters_page,
  },
  ui.close_button "Close",
})
