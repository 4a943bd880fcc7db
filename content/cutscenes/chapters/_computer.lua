-- The main computer is on, and the Works' machine makes its first goods. Played in the hall as
-- "Ilya. The main computer" closes.
local film = require "cutscenes/_film"
local places = require "locations/works_hall/_places"
local look = film.look

local computer, line = places.computer.at, places.production.at
local COMPUTER, LINE, HALL = { computer[1], 1.3, computer[2] }, { line[1], 1.2, line[2] }, { 0, 1.5, 30 }

return film.chapter "ComputerFilm" { key = "COMPUTER", length = 4.2,
  shots = {
    { caption = "ComputerWakes", from = look({ computer[1] - 4.6, 2.3, computer[2] + 1.8 }, COMPUTER),
      to = look({ computer[1] - 3.8, 2, computer[2] + 1 }, COMPUTER) },
    { caption = "ComputerGoods", from = look({ line[1] + 6.5, 3.6, line[2] - 8 }, LINE), to = look({ line[1] + 5, 3.2, line[2] - 7 }, LINE) },
    { caption = "ComputerOurs", from = look({ 0, 4.5, 3 }, HALL), to = look({ 0, 3.5, 8 }, HALL) },
  },
  sounds = { { shot = 1, sound = "sounds/power_up" }, { shot = 2, sound = "sounds/chapter_close" } },
}
