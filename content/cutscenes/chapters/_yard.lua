-- The yard is clean: Pixel is awake, and the hollow's yard can be seen for what it was. Played in
-- Willow Hollow as "Opening. The yard" closes.
local film = require "cutscenes/_film"
local look = film.look

local HOUSE, WELCOME, POND = { 7, 1.6, 4 }, { 14.5, 0.8, -10.5 }, { -14, 0, -2 }

return film.chapter "YardFilm" { key = "YARD", length = 4.2,
  shots = {
    { caption = "YardBreathes", from = look({ 9, 2.4, -25 }, HOUSE), to = look({ 8, 3.2, -19 }, HOUSE) },
    { caption = "YardPixel", from = look({ 21, 2, -16 }, WELCOME), to = look({ 19.5, 1.7, -13.5 }, WELCOME) },
    { caption = "YardAhead", from = look({ 12, 6.5, -26 }, POND), to = look({ 13, 9.5, -28.5 }, POND) },
  },
  sounds = { { shot = 1, sound = "sounds/chapter_close" } },
}
