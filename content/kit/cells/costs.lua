-- What things cost and give.
local cells = require "kit/cells/slots"
local extend = require "kit/cells/extend"

cells.resource = extend(ui.box, { size = 112, framed = true }, function(take)
  return {
    take "framed" and ui.picture "Frame" { at = "fill", sprite = "ui/frames/well", color = "#F2E9DA" },
    ui.icon "Icon" { at = "fill", margin = { 14, 8, 14, 22 }, FadeGroup {} },
    ui.pill "Count" { at = "bottom", margin = { 0, -8 }, height = 38, padding = { 12, 0 }, color = "white",
      ui.label "CountText" { text = "0", font = "Bold", font_size = 28, wrap = false },
    },
    ui.picture "Enough" { at = "top_right", margin = -6, size = 36, sprite = "ui/frames/circle", color = "green",
      active = false,
      ui.icon "Tick" { glyph = "tick", size = 24, color = "white" },
    },
    RecourceView { icon = ref "Icon", countView = ref "Count", count = ref "CountText", selected = { ref "Enough" } },
  }
end)

cells.recipe = extend(ui.row, { padding = { 24, 20 }, inputs = 3 }, function(take)
  local inputs, input_refs = {}, {}
  for index = 1, take "inputs" do
    inputs[index] = cells.resource("Input" .. index) { size = 96 }
    input_refs[index] = ref("Input" .. index)
  end
  local has_description = take "description"

  return {
    ui.card "Plain" { at = "fill", layout = false },
    ui.card "Chosen" { at = "fill", layout = false, selected = true, active = false },
    cells.resource "Result" { framed = false },
    ui.column "About" { grow = { 1, 0 }, gap = 4, align = "left", stretch = true,
      ui.heading "Name" { font_size = 32, align = "Left" },
      has_description and ui.label "Description" { font_size = 26, align = "Left" } or false,
      ui.row "Duration" { gap = 8, align = "left",
        ui.icon "Clock" { glyph = "clock", size = 30 },
        ui.label "Time" { font_size = 28, wrap = false },
      },
    },
    ui.row "Inputs" { inputs },
    FadeGroup {},
    Button { sound = "sounds/click" },
    RecipeView {
      nameText = { ref "Name" }, descriptionText = has_description and { ref "Description" } or nil, time = { ref "Time" },
      selectedRecipe = ref "Chosen", unselectedRecipe = ref "Plain", clickButton = ref ".",
      reciptItems = input_refs, resultItems = { ref "Result" },
    },
  }
end)

--- It starts a quest to gather what is short, and closes the screen.
cells.find_button = extend(ui.button, { text = ui.key "FindResources", glyph = "search", tone = "gold", font_size = 32 }, function() end)
