local dialog = require "parts/_dialog"

local function service(name)
  return ui.button(name) { text = ui.key("SignInWith", name), glyph = "person", width = 620 }
end

local menu = AuthGameplayMenu {
  appleSignInButton = ref "Apple", googleSignInButton = ref "Google", facebookSignInButton = ref "Facebook",
  guestSignInButton = ref "Guest", closeButton = ref "Close",
}

return dialog("AuthGameplayMenu", menu, { title = ui.key "SignInTitle", width = 820, gap = 28,
  ui.label "Text" { text = ui.key "SignInText", width = 700 },
  service "Apple", service "Google", service "Facebook",
  ui.button "Guest" { text = ui.key "StayGuest", tone = "plain", width = 620 },
  ui.close_button "Close",
})
