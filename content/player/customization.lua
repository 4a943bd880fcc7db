-- What the character creator offers. Saves know a colour by its place, so add new ones at the end.

local function choices(kind, styles)
  local list = {}
  for i, style in ipairs(styles) do list[i] = { nameKey = kind .. style } end
  return list
end

return CustomizationData {
  malePrefab = "templates/player/male",
  femalePrefab = "templates/player/female",
  faceScins = choices("Face", figure.faces),
  hairScins = choices("Hair", figure.hair_styles),
  skinColors = { palette.skin, "#FFDFCB", "#E8B07E", "#CC9060", "#A56C45", "#7C5038" },
  eyesColors = { "#3FA39C", "#4E8FE0", "#5DAE4B", "#8A5630", "#D99A32", "#9272D0" },
  hairColors = { "#8A5632", "#3E3238", "#F0C868", "#D0602E", "#E6E2E4", "#EE8FB4" },
}
