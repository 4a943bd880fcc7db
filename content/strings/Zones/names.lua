return {
  Yard = { en = "Yard", ru = "Двор" },
  Pond = { en = "Pond", ru = "Пруд" },
  Grove = { en = "Grove", ru = "Роща" },
  Town = { en = "Town", ru = "Городок" },
  -- The Works' yard, with the river below it.
  Riverside = { en = "Riverside", ru = "Берег реки" },
}
