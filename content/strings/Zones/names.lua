return {
  Yard = { en = "Yard", ru = "Двор" },
  Pond = { en = "Pond", ru = "Пруд" },
  Grove = { en = "Grove", ru = "Роща" },
  Town = { en = "Town", ru = "Городок" },
}
