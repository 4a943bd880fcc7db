-- The world map, as a sheet on a table.
local money = require "screens/hud/_money"

local EDGE = 32

--- A location's part of the picture, with its name at `label` from its middle. The picture centres
--- each place across, unless `across` moves it.
local function place(folder, label, across)
  local data = "locations/" .. folder .. "/location"
  local location = read(data)
  return ui.box(location.sceneDisplayName) { size = 600, position = { across or 0, -(location.mapOffsetYLoading or 0) },
    ui.card "Name" { position = label, padding = { 24, 10 }, blocks = false,
      ui.heading "Text" { font_size = 32, wrap = false },
    },
    ui.box "Targets" { at = "fill" },
    MapLocationView { locationData = data, targetsRect = ref "Targets", nameText = ref "Name/Text" },
  }
end

local places = {
  place("millbrook", { -150, -140 }), place("willow_hollow", { -270, 160 }), place("bunker", { 290, 50 }),
  place("works_yard", { -210, 30 }, 430),
}
local views = {}
for index, box in ipairs(places) do views[index] = ref(box.name) end

local sheet = ui.box "Map" { size = { 2560, 2000 },
  ui.panel "Paper" { at = "fill", margin = -56, layout = false },
  ui.picture "Picture" { at = "fill", sprite = "ui/world_map" },
  places,
}

local view = ui.backdrop "MapView" { color = "#6B4A32",
  sheet,
  ui.picture "TravelMarker" { size = { 96, 124 }, pivot = { 0.5, 0.04 }, sprite = "ui/map_markers/travel_point", blocks = true,
    FadeGroup {}, Button { sound = "sounds/click" }, TeleportTargetView {},
  },
  ui.box "PlayerMarker" { size = 64, ui.icon "Badge" { size = 64, sprite = "ui/map_markers/player", Pulse { swell = 0.15 } } },
  MapView {
    mapRect = ref "Map", playerTargetView = ref "PlayerMarker", teleportTargetViewPrefab = ref "TravelMarker",
    messagePanel = ref "Confirm", mapLocationViews = views,
    smooth = 14, -- A drag comes every frame: this keeps up with an unhurried finger.
  },
}

return ui.screen "MapMenu" {
  view,
  ui.box "Safe" { at = "fill", SafeArea {},
    ui.title "Title" { at = "top_left", margin = EDGE, text = ui.key "WorldMap" },
    ui.row "Corner" { at = "top_right", margin = EDGE, gap = 24,
      money.tickets(),
      ui.icon_button "Exit" { size = 96, glyph = "close", tone = "refusal", cancel = true },
    },
    ui.pill "Hint" { at = "bottom", margin = 16, color = "#2A1A0EB0",
      ui.label "Text" { text = ui.key "WorldMapHint", font_size = 28, color = "cream", wrap = false },
    },
  },
  use "screens/MessagePanel" { name = "Confirm", active = false, inside "Message/Text" { Label { key = "TeleportQuestion" } } },
  MapMenu { mapView = ref "MapView", close = ref "Corner/Exit" },
}
