-- The screens of a virus terminal, on a canvas of its own: the main screen, the board, the panels of
-- a hack without the board, of a loss and of a win, and the camera view.
local CELL, SPACING = 112, 172
local COLUMNS, ROWS = 7, 5
-- The board's size, as the lattice of cells sets it out.
local FIELD = { CELL + SPACING * (COLUMNS - 0.5), CELL + SPACING * (ROWS - 1) * math.sin(math.rad(60)) }

local SCREEN, GLOW = "#0E2326", "#6FE6F0"
local SHADE = "#0B1E20CC"

local screen = {}

--- A cell or a line of the board: a look for each state, of which `Close` shows.
local function looks(o) return { ref(o .. "Close"), ref(o .. "Open"), ref(o .. "Selected"), ref(o .. "Blocked") } end

--- A cell's HP over it, or its attack under it.
local function badge(name, glyph, color, at)
  return ui.pill(name) { at = at, margin = { 0, -14 }, height = 34, padding = { 10, 0 }, gap = 4, color = color,
    ui.icon "Glyph" { size = 22, glyph = glyph, color = "white" },
    ui.heading(name .. "Text") { text = "0", font_size = 24, color = "white", wrap = false },
  }
end

local cell = ui.box "Cell" { at = "bottom_left", pivot = { 0.5, 0.5 }, size = CELL,
  Picture { color = ui.color.clear, blocksPointer = true },
  VirusCellView {
    types = looks "Cell/", hpView = ref "Hp", hpViewText = ref "HpText", attackView = ref "Attack",
    attackViewText = ref "AttackText", openIcon = ref "KindIcon", openEmpty = ref "Empty", openNonEmpty = ref "Kind",
    animationNonEmpty = ref "Glow",
  },
  ui.picture "Close" { at = "fill", sprite = "ui/virus/cell_close" },
  ui.picture "Open" { at = "fill", sprite = "ui/virus/cell_open", active = false,
    ui.picture "Glow" { at = "fill", margin = -22, sprite = "ui/virus/node_glow", active = false, Pulse { swell = 0.12, period = 1.2 } },
    ui.picture "Empty" { at = "fill", sprite = "ui/virus/cell_empty", active = false },
    ui.box "Kind" { at = "fill", active = false, ui.icon "KindIcon" { at = "center", size = 78 } },
    badge("Hp", "heart", "#C8413C", "top"),
    badge("Attack", "star", "#C88A20", "bottom"),
  },
  ui.picture "Selected" { at = "fill", sprite = "ui/virus/cell_taken", active = false },
  ui.picture "Blocked" { at = "fill", sprite = "ui/virus/cell_blocked", active = false },
}

local function line_look(name, color, thickness, active)
  return ui.picture(name) { at = { 0, 0.5, 1, 0.5 }, height = thickness, sprite = "ui/frames/pill", color = color, active = active }
end

local line = ui.box "Line" { at = "bottom_left", pivot = { 0.5, 0.5 }, size = { SPACING, 24 },
  LineView { types = looks "Line/" },
  line_look("Close", "#2A4E52", 6, true),
  line_look("Open", GLOW, 8, false),
  line_look("Selected", "#8FE86A", 14, false),
  line_look("Blocked", "#D9534F", 8, false),
}

local floating = ui.heading "Float" { at = "bottom_left", size = { 160, 60 }, text = "0", font_size = 44, outline = true,
  wrap = false, active = false, FadeGroup { blocksPointer = false },
  VirusMessageView { text = ref ".", canvasGroup = ref "." },
}

local function gauge(name, glyph, color, label)
  return ui.row(name) { gap = 12,
    ui.icon "Glyph" { size = 44, glyph = glyph, color = color },
    ui.column "Reading" { gap = 2, align = "left",
      ui.label "Name" { text = ui.key(label), font_size = 24, color = "faint", align = "Left", width = 240 },
      ui.bar "Bar" { size = { 240, 36 }, color = color, text = "0" },
    },
  }
end

local function slot(index)
  return ui.box("Slot" .. index) { size = 104,
    Picture { sprite = "ui/frames/well", color = "#1F4347", blocksPointer = true },
    Button { sound = "sounds/click" },
    VirusItemView { icon = ref "Icon", count = ref "Count" },
    ui.icon "Icon" { at = "center", size = 80 },
    ui.heading "Count" { at = "bottom_right", margin = { 4, 0 }, size = { 48, 40 }, text = "0", font_size = 32,
      outline = true, align = "Right", wrap = false },
  }
end

local question = ui.box "Question" { at = "fill", active = false,
  MessageMenu { lable = ref "Question/Window/Words", ok = ref "Question/Use", close = ref "Question/No" },
  ui.backdrop "Dim" { color = "#0B1E2099" },
  ui.panel "Window" { at = "center", width = 720, gap = 32,
    ui.label "Words" { width = 600, font_size = 36 },
    ui.row "Buttons" { gap = 24,
      ui.button "Use" { text = ui.key "VirusUse", min_size = { 240, 0 } },
    },
    ui.close_button "No",
  },
}

local tutorial = ui.box "Tutorial" { at = "fill", active = false,
  VirusTutorialMenu {
    canvas = ref "Board", outlineArea = ref "Tutorial/Outline", selectableArea = ref "Tutorial/Hole",
    softMask = ref "Tutorial/Hole/Shade", textViewArea = ref "Tutorial/TextBox", title = ref "Tutorial/TextBox/Title",
    lable = ref "Tutorial/TextBox/Words", okButton = ref "Tutorial/TextBox/Read",
  },
  FadeGroup {},
  Picture { color = ui.color.clear, blocksPointer = true },
  ui.box "Hole" { size = 200,
    ui.box "Shade" { at = "fill",
      ui.picture "Edge" { at = "fill", sprite = "ui/virus/soft_hole" },
      ui.picture "Above" { color = SHADE, Widget { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 0 }, size = { 8000, 4000 } } },
      ui.picture "Below" { color = SHADE, Widget { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 1 }, size = { 8000, 4000 } } },
      ui.picture "Left" { color = SHADE, Widget { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 1, 0.5 }, size = { 4000, 0 } } },
      ui.picture "Right" { color = SHADE, Widget { anchorMin = { 1, 0 }, anchorMax = { 1, 1 }, pivot = { 0, 0.5 }, size = { 4000, 0 } } },
    },
  },
  ui.picture "Outline" { size = 250, sprite = "ui/frames/selection" },
  ui.panel "TextBox" { position = { 560, 0 }, width = 620, gap = 20,
    ui.heading "Title" { width = 520, font_size = 40 },
    ui.label "Words" { width = 520, font_size = 30 },
    ui.button "Read" { text = ui.key "VirusOk", min_size = { 220, 0 } },
  },
}

--- The board of the mini-game, over the whole screen.
function screen.board(data)
  return ui.box "Board" { at = "fill", active = false,
    VirusPuzzleMenu {
      data = data, messageMenu = ref "Question", cellSize = CELL, cellSpacing = SPACING,
      cellPrefab = ref "Field/Cells/Cell", linePrefab = ref "Field/Lines/Line",
      virusRect = ref "Virus", itemsRect = ref "Items",
      hpViewText = ref "Virus/Health/Text", hpViewFill = ref "Virus/Health/Fill",
      attackViewText = ref "Virus/Strength/Text", attackViewFill = ref "Virus/Strength/Fill",
      items = { ref "Slot1", ref "Slot2", ref "Slot3" }, messageViewPrefab = ref "Field/Floats/Float",
      heathColor = "#FF7A6E", attackColor = "#9BEA6E", tutorialMenu = ref "Tutorial",
    },
    ui.backdrop "Screen" { color = SCREEN .. "F2" },
    ui.box "Field" { size = FIELD, position = { 0, -40 },
      ui.box "Lines" { at = "fill", line },
      ui.box "Cells" { at = "fill", cell },
      ui.box "Floats" { at = "fill", floating },
    },
    -- Below the ribbon of coins and crystals, which stays on the screen.
    ui.card "Virus" { at = "top", margin = { 0, 104 }, gap = 28, padding = { 28, 8 },
      ui.icon "Face" { size = 84, sprite = "ui/virus/virus" },
      gauge("Health", "heart", "#E2504A", "VirusHP"),
      gauge("Strength", "star", "#F2B84B", "VirusAttack"),
    },
    ui.card "Items" { at = "bottom_left", margin = { 28, 16 }, gap = 12, padding = { 20, 10 },
      ui.label "Name" { text = ui.key "VirusItems", font_size = 26, width = 110 },
      slot(1), slot(2), slot(3),
    },
    ui.close_button "BoardClose" { at = "bottom_right", margin = 40 },
    question,
    tutorial,
  }
end

--- A panel in the middle, with a title and a text, and the rest below them.
local function panel(name, o)
  return ui.panel(name) { at = "center", title = ui.key(o.title), width = 820, active = o.active or false, gap = 28,
    o.icon and ui.icon "Icon" { size = 120, sprite = o.icon },
    ui.label "Text" { text = ui.key(o.text), width = 700, font_size = 34 },
    o.buttons,
  }
end

function screen.camera_view()
  return ui.box "CamView" { at = "fill", active = false,
    CamMenu { arrowLeft = ref "CamView/Previous", arrowRight = ref "CamView/Next", close = ref "CamView/CamClose", currentText = ref "CamView/Number" },
    ui.title "Title" { at = "top", margin = { 0, 24 }, text = ui.key "VirusCamerasTitle" },
    ui.picture "Rec" { at = "top_left", margin = { 48, 128 }, size = 28, sprite = "ui/frames/circle", color = "#E2504A", Pulse { swell = 0.3 } },
    ui.row "Turn" { at = "bottom", margin = { 0, 40 }, gap = 28,
      ui.icon_button "Previous" { glyph = "left" },
      ui.pill "Counter" { height = 72, padding = { 28, 0 }, ui.heading "Number" { text = "1/1", font_size = 40, color = "white", wrap = false } },
      ui.icon_button "Next" { glyph = "right" },
    },
    ui.close_button "CamClose" { at = "bottom_right", margin = 40 },
  }
end

--- The whole canvas. `o.data` is the board, if the terminal has the mini-game; `o.cameras` says
--- whether it has the camera view.
function screen.of(name, o)
  return ui.screen(name) { order = 5, active = false,
    panel("Main", {
      title = "VirusTerminalTitle", text = "VirusTerminalText", icon = "icons/virus/terminal",
      buttons = ui.row "Buttons" { gap = 24,
        ui.button "Hack" { text = ui.key "VirusHack", glyph = "play", min_size = { 260, 0 } },
        o.cameras and ui.button "Cameras" { text = ui.key "VirusCameras", tone = "gold", active = false },
        ui.button "Leave" { text = ui.key "VirusLeave", tone = "plain", glyph = "back" },
      },
    }),
    panel("Hacking", { title = "VirusHackingTitle", text = "VirusHackingText", icon = "ui/virus/virus",
      buttons = ui.box "Working" { size = { 300, 12 }, ui.picture "Pulse" { at = "fill", sprite = "ui/frames/pill", color = GLOW, Pulse { swell = 0.2, period = 0.6 } } },
    }),
    panel("Lost", { title = "VirusLostTitle", text = "VirusLostText", icon = "icons/virus/firewall",
      buttons = ui.button "Again" { text = ui.key "VirusLostButton", tone = "plain", min_size = { 260, 0 } },
    }),
    panel("Won", { title = "VirusWonTitle", text = "VirusWonText", icon = "icons/virus/node",
      buttons = ui.button "Done" { text = ui.key "VirusWonButton", min_size = { 260, 0 } },
    }),
    o.data and screen.board(o.data),
    o.cameras and screen.camera_view(),
  }
end

return screen
