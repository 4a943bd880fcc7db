-- The mail. Each version of the game may send a letter of its own: the entry whose `version` is
-- the running game's, which the build takes from project() in CMakeLists.txt. A new version wants
-- an entry here and a text under its key in strings/Mail/letters.lua; a test holds them together.
return node "MailManager" { MailManager { dontDestroyOnLoad = true,
  versionLetterViews = {
    { version = "0.1.0", letterView = { text = "VERSION_0.1.0", typeLetter = "System",
      items = { { resurce = "items/crystal", minCount = 5, maxCount = 5 } } } },
  },
} }
