-- Vera is a friend now, and the town's letters and orders come the player's way. Played in
-- Millbrook as "Vera. Good neighbours" closes, over Vera at the post office's door.
local film = require "cutscenes/_film"
local spot = require("locations/millbrook/_places").vera
local look, around = film.look, film.around

local VERA = { spot.at[1], 1, spot.at[2] + 0.6 }
local SQUARE = { -0.5, 1, 2 }

return film.chapter "NeighboursFilm" { key = "NEIGHBOURS", length = 4.2,
  shots = {
    { caption = "NeighboursFriend", from = look(around(spot.at, spot.turn - 12, 7, 3.4), VERA),
      to = look(around(spot.at, spot.turn - 2, 6, 3), VERA) },
    { caption = "NeighboursLetters", from = look({ spot.at[1] + 5, 3.2, spot.at[2] + 5.5 }, { spot.at[1] - 0.5, 1.6, spot.at[2] - 1.2 }),
      to = look({ spot.at[1] + 4, 3.4, spot.at[2] + 6 }, { spot.at[1] - 0.5, 1.8, spot.at[2] - 1.2 }) },
    { caption = "NeighboursTown", from = look({ 12, 4, -12 }, SQUARE), to = look({ 14, 6.5, -15 }, SQUARE) },
  },
  sounds = { { shot = 1, sound = "sounds/chapter_close" } },
}
