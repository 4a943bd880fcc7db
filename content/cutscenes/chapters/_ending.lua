-- The end of the story: the river runs clear past the Works, Ilya sees it from his caravan, and the
-- land is saved. Played in the Works' yard as "Ilya. The river runs clear" closes; the game goes on
-- after it.
local film = require "cutscenes/_film"
local places = require "locations/works_yard/_places"
local look, around = film.look, film.around

local ilya = places.ilya
-- Between Ilya and the player who has just talked with him.
local ILYA = film.around(ilya.at, ilya.turn, 0.8, 1)
local DOWNSTREAM, FACADE, YARD = { 12, 0.5, -24 }, { 5, 5, 17 }, { -2, 1, -4 }

return film.chapter "EndingFilm" { key = "RIVER", length = 4,
  shots = {
    { caption = "RiverClear", from = look({ -30, 2.2, -19 }, DOWNSTREAM), to = look({ -26, 2.6, -18.5 }, DOWNSTREAM) },
    { caption = "RiverWorks", from = look({ -2, 2.5, -20 }, FACADE), to = look({ 2, 3, -19 }, FACADE) },
    { caption = "RiverIlya", from = look(around(ilya.at, 196, 7, 3.4), ILYA), to = look(around(ilya.at, 206, 6, 3), ILYA) },
    { caption = "RiverSaved", from = look({ -20, 7, -26 }, YARD), to = look({ -24, 9.5, -29 }, YARD) },
  },
  sounds = { { shot = 1, sound = "sounds/river_clear" } },
}
