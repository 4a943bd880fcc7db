-- The sorting machine's tubes: clear glass, and three lamps each in a material slot of its own, so that
-- the game can light them one by one.
local function lamp(color, glow) return Material { shader = "shaders/lit", properties = { _Color = color, _Glow = glow } } end
local off = "#6A5C58"

return assets {
  glass = Material { shader = "shaders/lit", blend = "Alpha", properties = { _Color = "#C8ECF880" } },
  lamp_bottom = lamp(off, 0), lamp_middle = lamp(off, 0), lamp_top = lamp(off, 0),
  lamp_off = lamp(off, 0),
  lamp_on = lamp("#8CF57A", 0.9),
}
