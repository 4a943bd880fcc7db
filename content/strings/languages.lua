-- The first is the default. Every string needs a text in each.
return LanguageList {
  languages = {
    { code = "en", name = "English" },
    { code = "ru", name = "Русский" },
  },
}
