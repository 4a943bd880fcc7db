-- Oskar is home below his windmill, and looks down over the clean pond to the player's yard. Played
-- in Willow Hollow as "Oskar. Home again" closes, over Oskar where he stands.
local film = require "cutscenes/_film"
local land = require "locations/willow_hollow/_land"
local spot = require("locations/willow_hollow/_places").oskar
local look = film.look

local function above(x, z, lift) return { x, land.height(x, z) + lift, z } end

local x, z = spot.at[1], spot.at[2]
local OSKAR = above(x, z, 1.3)
local YARD, MILL = { 6, 0.5, -8 }, above(land.mill_hill[1], land.mill_hill[2], 5)

return film.chapter "HomeFilm" { key = "HOME", length = 4.2,
  shots = {
    { caption = "HomeOskar", from = look(above(x + 2.6, z - 2.2, 1.6), OSKAR), to = look(above(x + 2.1, z - 1.7, 1.5), OSKAR) },
    { caption = "HomeView", from = look(above(x - 1.5, z + 2, 2.6), YARD), to = look(above(x - 2.5, z + 3, 3.4), YARD) },
    { caption = "HomeFriend", from = look(above(x + 6, z - 7, 2), MILL), to = look(above(x + 4, z - 9, 3), MILL) },
  },
  sounds = { { shot = 1, sound = "sounds/chapter_close" } },
}
