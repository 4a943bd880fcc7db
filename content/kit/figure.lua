-- People, 1.7 units tall, who share one skeleton and one set of clips. A townsperson is a model,
--
--   return figure.person { build = "female", outfit = "overalls", face = "Freckled", hair = "Braids",
--     tones = { skin = "#E0A878", hair = "#B5482A", eyes = "#4E9F4A" }, colors = { top = palette.pink },
--     extras = { Head = shape.cone { ... } } }
--
-- and moves with `model "models/people/miller" { Animator { graph = "figure/graph" } }`. That is the
-- player's graph, whose "Forward" is 1 at a jog; for another scale, blend the clips at `figure.speeds`.
--
--   build    "male" or "female"
--   outfit   a function of figure/outfits.lua, whose `colors` are `top`, `bottom` and `trim`
--   face     one of figure.faces, and `hair` one of figure.hair_styles
--   extras   more shapes for the joints that figure/skeleton.lua names: a hat, an apron
--   child    true for a child: smaller all over, with a larger head. Its clips are the same, so it
--            steps `figure.child` as far as a grown-up does, and its speeds are that much lower
--
-- The clips are "models/figure/skeleton/clips/<Name>", from figure/gaits.lua and figure/actions.lua.
-- The player is put together from the same pieces, in templates/figures, and dyed as the game runs.

local faces = require "kit/figure/faces"
local gaits = require "kit/figure/gaits"
local hair = require "kit/figure/hair"
local outfits = require "kit/figure/outfits"
local skeleton = require "kit/figure/skeleton"

local figure = {
  faces = faces.styles,
  hair_styles = hair.styles,
  speeds = gaits.speeds,   -- At which the feet do not slide: walk, jog, sprint and crouch.
  child = 0.7,             -- The size of a child's body, and
}

local CHILD_HEAD = 1.22     -- how much larger the head is than that would make it.

function figure.person(given)
  local tones = { skin = given.tones.skin, hair = given.tones.hair, brows = given.tones.hair, eyes = given.tones.eyes }
  local parts = outfits[given.outfit](given.build, tones, given.colors or {})
  parts.Head = { faces.head(given.face, tones), faces.eyes(tones, given.build == "female"), hair.style(given.hair, tones) }
  for joint, shapes in pairs(given.extras or {}) do parts[joint] = { parts[joint] or {}, shapes } end
  if given.child then parts.Head = shape.group { scale = CHILD_HEAD, parts.Head } end
  return shape.model { material = "figure/skin", smooth = true, occlusion = 0.3,
    shape.group { scale = given.child and figure.child or 1, skeleton.wearing(parts) } }
end

return figure
