local dialog = require "parts/_dialog"

local CAPTION, CONTROL = 380, 780

--- One line of the main page: a caption, and a control to the right of it.
local function setting(name, glyph, control)
  return ui.row(name) { height = 88,
    ui.icon "Glyph" { glyph = glyph, size = 44, color = "wood" },
    ui.heading "Caption" { text = ui.key("Setting" .. name), width = CAPTION, font_size = 32, align = "Left" },
    ui.row "Control" { width = CONTROL, align = "left", control },
  }
end

local function choices()
  return ui.tabs "Choices" { width = CONTROL, ui.choice "Template" { text = "", grow = { 1, 0 }, active = false } }
end

local main_page = ui.column "MainPage" { gap = 16,
  setting("Sound", "sound", ui.slider "Slider" { width = CONTROL }),
  setting("Music", "music", ui.slider "Slider" { width = CONTROL }),
  setting("Quality", "star", choices()),
  setting("Grass", "leaf", choices()),
  setting("FrameRate", "clock", choices()),
  setting("Effects", "heart", ui.toggle "Toggle" {}),
  setting("Nickname", "person", {
    ui.input "Input" { width = CONTROL - 104, max_length = 20 },
    ui.icon_button "Send" { glyph = "tick", tone = "main", size = 88 },
  }),
  -- Only for a signed-in player, and lower than a control's row.
  ui.row "Account" { height = 48,
    ui.icon "Glyph" { glyph = "person", size = 44, color = "wood" },
    ui.heading "Caption" { text = ui.key "SettingAccount", width = CAPTION, font_size = 32, align = "Left" },
    ui.label "Name" { width = CONTROL, font_size = 30, align = "Left" },
  },
  ui.row "Links" { gap = 32,
    ui.button "ChangeLanguage" { text = "", glyph = "globe", tone = "plain", width = 440 },
    ui.row "Guest" { ui.button "LogIn" { text = ui.key "SignIn", glyph = "person", width = 440 } },
    ui.row "Member" { active = false,
      ui.button "Chat" { text = ui.key "PlayersChat", glyph = "mail", tone = "gold", width = 440 },
    },
  },
}

local language_page = ui.column "LanguagePage" { gap = 32, active = false,
  ui.heading "Caption" { text = ui.key "SettingLanguage" },
  ui.tabs "Choices" { layout = "column", gap = 16, ui.choice "Template" { text = "", width = 560, active = false } },
  ui.button "Back" { text = ui.key "SettingsBack", glyph = "back", tone = "plain" },
}

local menu = SettingsMenu {
  mainSettings = ref "MainPage", languageSettings = ref "LanguagePage",
  qualityTemplate = ref "Quality/Template", grassQualityTemplate = ref "Grass/Template",
  fpsTemplate = ref "FrameRate/Template", languageTemplate = ref "LanguagePage/Template",
  languageText = ref "ChangeLanguage/Text", languageChange = ref "ChangeLanguage", languageBack = ref "Back",
  resetSaveView = ref "Member", resetSave = ref "Chat", logInView = ref "Guest", logInButton = ref "LogIn",
  accountView = ref "Account", accountLabel = ref "Account/Name",
  sound = ref "Sound/Slider", music = ref "Music/Slider", postEffects = ref "Effects/Toggle",
  nicknameInput = ref "Nickname/Input", nicknameButton = ref "Nickname/Send", close = ref "Close",
}

return dialog("SettingsMenu", menu, { title = ui.key "SettingsTitle", position = { 0, -24 }, gap = 16,
  main_page, language_page, ui.close_button "Close",
})
