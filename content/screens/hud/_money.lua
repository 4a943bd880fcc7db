-- The counters of the player's money. Each is a pill for a row.
local money = {}

local SHADE = "#2A1A0E80"

local function amount(icon)
  return {
    ui.icon "Icon" { size = 48, sprite = "icons/" .. icon },
    ui.label "Count" { text = "0", font = "Bold", font_size = 30, color = "white", wrap = false },
  }
end

function money.coins()
  local parts, denominations = {}, {}
  for index, name in ipairs { "Gold", "Silver", "Bronze" } do
    local is_smallest = name == "Bronze"
    parts[index] = ui.row(name) { gap = 4, active = is_smallest, amount(name:lower()) }
    denominations[index] = { view = ref(name), count = ref(name .. "/Count"), alwaysActive = is_smallest }
  end
  return ui.pill "Coins" { color = SHADE, padding = { 16, 0 }, parts, SoftMoneyView { softMoney = denominations } }
end

function money.crystals()
  return ui.pill "Crystals" { color = SHADE, gap = 4, padding = { 16, 0 }, amount "crystal", HardMoneyView { count = ref "Count" },
    TutorialArea { key = "Crystals" },
  }
end

function money.tickets(extras)
  return ui.pill "Tickets" { color = SHADE, padding = { 16, 0 }, amount "ticket", TicketMoneyView { count = ref "Count" }, extras }
end

return money
