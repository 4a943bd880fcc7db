-- Oskar is home below his windmill, and looks down over the clean pond to the player's yard. Played
-- in Willow Hollow as "Oskar. Home again" closes, over Oskar where he stands.
local film = require "cutscenes/_film"
local land = require "locations/willow_hollow/_land"
local spot = require("locations/willow_hollow/_places").oskar
local look, around = film.look, film.around

local function above(x, z, lift) return { x, land.height(x, z) + lift, z } end

local x, z = spot.at[1], spot.at[2]
-- His doorstep, where he goes as the ride ends, and is handed his thanks.
local HOME = require("locations/willow_hollow/_places").oskar_at_home.at
local AT_HOME = above(HOME[1], HOME[2], 1)
local YARD, MILL = { 6, 0.5, -8 }, above(land.mill_hill[1], land.mill_hill[2], 5)

return film.chapter "HomeFilm" { key = "HOME", length = 4.2,
  shots = {
    -- Low, under the willow that shades his doorstep, with the mill's hill behind.
    { caption = "HomeOskar", from = look(around(HOME, 195, 6.5, 2.3, land.height(HOME[1], HOME[2])), AT_HOME),
      to = look(around(HOME, 205, 5.5, 2, land.height(HOME[1], HOME[2])), AT_HOME) },
    { caption = "HomeView", from = look(above(x - 1.5, z + 2, 2.6), YARD), to = look(above(x - 2.5, z + 3, 3.4), YARD) },
    { caption = "HomeFriend", from = look(above(x - 2, z + 8, 4), MILL), to = look(above(x - 3, z + 11, 5), MILL) },
  },
  sounds = { { shot = 1, sound = "sounds/chapter_close" } },
}
