-- The end of the story: the river runs clear past the Works, Ilya sees it from his caravan, and the
-- land is saved. Played in the Works' yard as "Ilya. The river runs clear" closes; the game goes on
-- after it.
local film = require "cutscenes/_film"
local places = require "locations/works_yard/_places"
local look = film.look

local ilya = places.ilya
local ahead = math.rad(ilya.turn)
local ILYA = { ilya.at[1], 1.35, ilya.at[2] }
local function before(distance, height)
  return { ilya.at[1] + distance * math.sin(ahead), height, ilya.at[2] + distance * math.cos(ahead) }
end
local DOWNSTREAM, FACADE, YARD = { 12, 0.5, -24 }, { 5, 5, 17 }, { 2, 0, 2 }

return film.chapter "EndingFilm" { key = "RIVER", length = 4,
  shots = {
    { caption = "RiverClear", from = look({ -30, 2.2, -19 }, DOWNSTREAM), to = look({ -26, 2.6, -18.5 }, DOWNSTREAM) },
    { caption = "RiverWorks", from = look({ -2, 2.5, -20 }, FACADE), to = look({ 2, 3, -19 }, FACADE) },
    { caption = "RiverIlya", from = look(before(3.4, 1.7), ILYA), to = look(before(2.6, 1.6), ILYA) },
    { caption = "RiverSaved", from = look({ -12, 5, -17 }, YARD), to = look({ -16, 11, -21 }, YARD) },
  },
  sounds = { { shot = 1, sound = "sounds/river_clear" } },
}
