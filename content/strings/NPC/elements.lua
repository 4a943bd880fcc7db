-- The four elements that people belong to.
return {
  Earth = { en = "Earth", ru = "Земля" },
  Water = { en = "Water", ru = "Вода" },
  Air = { en = "Air", ru = "Воздух" },
  Fire = { en = "Fire", ru = "Огонь" },
}
