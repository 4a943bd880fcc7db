local function choice(name, text, tone, icon, extra)
  return ui.card(name) { layout = "column", gap = 8, padding = 24, width = 270, FadeGroup {},
    ui.row "Gain" { gap = 4,
      ui.icon "Bolt" { size = 44, sprite = "ui/signs/energy" }, ui.heading "CountAdd" { text = "+0", wrap = false },
    },
    ui.row "Cost" { gap = 8,
      ui.icon "Icon" { size = 64, sprite = icon }, ui.label "Count" { font = "Bold", wrap = false },
    },
    ui.button "Button" { text = ui.key(text), tone = tone, width = 222, font_size = 32 },
    extra,
  }
end

local function parts_of(name)
  local function part(path) return ref(name .. "/" .. path) end
  return { countAdd = part "CountAdd", canvasGroup = ref(name), button = part "Button", icon = part "Cost/Icon", count = part "Count" }
end

return ui.panel "NotEnergyView" { at = "center", title = ui.key "OutOfEnergy", gap = 16, FadeGroup { alpha = 0 },
  ui.row "Refill" { gap = 8,
    ui.icon "Bolt" { size = 40, sprite = "ui/signs/energy" },
    ui.label "Amount" { font = "Bold", wrap = false }, ui.label "After" { wrap = false },
  },
  ui.row "Choices" { choice("Buy", "EnergyBuy", "gold", "icons/crystal"),
    choice("Eat", "EnergyEat", "main", "icons/bread", TutorialArea { key = "NotEnergyView.Use", isButton = true, button = ref "Eat/Button" }),
  },
  TutorialArea { key = "NotEnergyView" },
  ui.close_button "Exit" { on_click = call("NotEnergyView", "SetActive", false) },
  NotEnergyView {
    countAddText = ref "Amount", countAddAfterText = ref "After", buyEnergy = parts_of "Buy", useFoodEnergy = parts_of "Eat",
  },
}
