-- The mailbox: the game's letters and the system's on two tabs, each with its count of unread and
-- all letters, a row for each letter, and the letter opened, which closing reads.
local WIDTH, BODY_HEIGHT = 1160, 600
local ROW_HEIGHT = 132

local function tab(name, key)
  return cells.tab(name .. "Tab") { text = ui.key(key), min_size = { 300, 0 },
    ui.pill(name .. "Counter") { height = 48, padding = { 16, 0 }, color = "#F2E9DA",
      ui.label(name .. "Count") { text = "0/0", font = "Bold", font_size = 28, wrap = false },
    },
  }
end

local row = ui.card "Row" { size = { WIDTH - 60, ROW_HEIGHT }, padding = { 28, 12 }, gap = 24, active = false,
  ui.box "Envelope" { size = 88,
    ui.icon "EnvelopeIcon" { at = "fill", sprite = "icons/actions/mail" },
    ui.picture "Unread" { at = "top_right", margin = -6, size = 30, sprite = "ui/frames/circle", color = "red", active = false },
  },
  ui.heading "From" { grow = { 1, 0 }, font_size = 32, align = "Left", wrap = false },
  ui.row "Items" { gap = 12, cells.resource "Item" { size = 96, active = false } },
  ui.button "Open" { text = ui.key "MailRead", glyph = "mail", font_size = 30, min_size = { 220, 0 } },
  LetterView { from = ref "From", nonReadGo = ref "Unread", rewardPrefab = ref "Item", buttonOpen = ref "Open" },
}

local opened = ui.well "Letter" { at = "fill", active = false, gap = 16, padding = { 56, 28 }, stretch = true,
  ui.row "Head" { gap = 20, align = "left",
    ui.icon "Stamp" { size = 72, sprite = "icons/actions/mail" },
    ui.heading "From" { grow = { 1, 0 }, font_size = 36, align = "Left", wrap = false },
  },
  ui.label "LetterText" { size = { WIDTH - 160, 180 }, font_size = 30, align = "Left", vertical_align = "Top" },
  ui.row "Items" { gap = 20, padding = { 0, 8 }, align = "left", cells.resource "Item" { size = 112, active = false } },
  ui.spacer "Room" { grow = true },
  ui.row "Foot" { gap = 16, ui.button "Done" { text = ui.key "MailDone", glyph = "tick", min_size = { 280, 0 } } },
  LetterView { text = ref "LetterText", from = ref "From", rewardPrefab = ref "Item", close = ref "Done" },
}

return ui.screen "MailMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = ui.key "Mailbox", padding = { 40, 40 }, gap = 24,
    ui.row "Tabs" { gap = 16, align = "left", tab("Gaming", "MailLetters"), tab("System", "MailNotices") },
    ui.box "Body" { size = { WIDTH, BODY_HEIGHT },
      ui.list "Letters" { at = "fill", gap = 16, row },
      opened,
    },
    ui.close_button "Exit",
  },
  MailMenu {
    lettersView = ref "Letters", letterView = ref "Letter",
    gamingButton = ref "GamingTab", systemButton = ref "SystemTab",
    gamingNameText = ref "GamingTab/Text", gamingText = ref "GamingCount",
    systemNameText = ref "SystemTab/Text", systemText = ref "SystemCount",
    letterPrefab = ref "Row", openedLetter = ref "Letter", close = ref "Exit",
    colorDefoult = "#8F775C", colorSelect = "#4A3728",
  },
}
