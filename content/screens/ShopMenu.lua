local dialog = require "screens/parts/_dialog"
local money = require "screens/hud/_money"

--- So many tickets, spread like a hand of cards.
local function fan(count)
  local tickets = {}
  for index = 1, count do
    local offset = index - (count + 1) / 2
    tickets[index] = ui.icon "Ticket" {
      size = 150, sprite = "icons/ticket", rotation = 20 - 14 * offset, position = { 20 * offset, -2 * offset * offset },
    }
  end
  return ui.picture "Fan" { size = { 252, 200 }, sprite = "ui/frames/tile", color = "sand", tickets }
end

local function offer(name, tickets, crystals, drawn)
  return ui.card(name) { layout = "column", padding = 24,
    fan(drawn),
    ui.row "Amount" { gap = 4, ui.heading "Times" { text = "×", font_size = 40 }, ui.heading "Count" { text = tostring(tickets), font_size = 52 } },
    ui.button "Buy" { width = 252, sprite = "icons/crystal", text = tostring(crystals) },
    ShopElementTickets {
      countTickets = tickets, priceCrystals = crystals, count = ref "Count", price = ref "Buy/Text", button = ref "Buy",
    },
  }
end

return dialog("ShopMenu", ShopMenu { exit = ref "Exit" }, { title = ui.key "Shop",
  ui.label "Hint" { text = ui.key "ShopHint", width = 920 },
  ui.row "Offers" { gap = 24, offer("Offer1", 1, 10, 1), offer("Offer2", 3, 25, 3), offer("Offer3", 10, 70, 5) },
  ui.row "Purse" { money.crystals(), money.tickets() },
  ui.close_button "Exit",
})
