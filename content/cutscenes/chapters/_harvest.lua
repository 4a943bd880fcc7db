-- The first harvest is in Mila's hands, and she will teach the garden. Played in Millbrook as
-- "Opening. First harvest" closes, over Mila where she stands by the square.
local film = require "cutscenes/_film"
local spot = require("locations/millbrook/_places").mila
local look, around = film.look, film.around

local MILA = { spot.at[1] + 0.6, 1, spot.at[2] }
local FOUNTAIN = { -0.5, 1, 4.4 }

return film.chapter "HarvestFilm" { key = "HARVEST", length = 4.2,
  shots = {
    { caption = "HarvestTaste", from = look(around(spot.at, 168, 7, 3.4), MILA), to = look(around(spot.at, 178, 6, 3), MILA) },
    { caption = "HarvestGrow", from = look({ 9, 3.5, -5 }, FOUNTAIN), to = look({ 7, 4.5, -8 }, FOUNTAIN) },
    { caption = "HarvestGarden", from = look({ -1, 2.2, 1 }, MILA), to = look({ -0.5, 2.8, 3.5 }, MILA) },
  },
  sounds = { { shot = 1, sound = "sounds/chapter_close" } },
}
