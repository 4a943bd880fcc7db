-- What the screens of a crafting station and of a trader share. The window stands to the right, so
-- that the station is seen beside it.
local station = {}

--- `parts` are `card`, the original of the list's cards; `below`, what comes under the list;
--- `actions`, the buttons beside those for the count; and `over`, what lies on top of the window.
function station.screen(name, menu, parts)
  return ui.screen(name) {
    ui.backdrop "Backdrop" { color = "clear" },
    ui.panel "Window" { title = "", at = { 0.78, 0.5 }, pivot = { 0.5, 0.5 }, position = { -124, -72 }, size = { 800, 872 },
      padding = { 32, 40 }, gap = 16, stretch = true,
      TutorialArea { key = name },
      ui.list "Recipes" { grow = true, gap = 12, padding = { 22, 16 }, parts.card },
      parts.below or false,
      ui.row "Order" { height = 104, gap = 16,
        ui.icon_button "Minus" { glyph = "minus", tone = "plain" },
        ui.icon_button "Plus" { glyph = "plus", tone = "plain" },
        ui.spacer "Gap" {},
        parts.actions,
      },
      ui.close_button "Exit",
    },
    parts.over or false,
    menu,
  }
end

--- Adds the fields that both menus have.
function station.fields(own)
  own.nameText, own.closeButton = ref "Window/Title/Text", ref "Exit"
  own.recipeViewPrefab, own.scrollRecipes = ref "Card", ref "Recipes"
  return own
end

return station
