-- What the player is put together from, left white where the game dyes it.

local dyed = require("kit/figure/tones").dyed
local faces = require "kit/figure/faces"
local hair = require "kit/figure/hair"
local outfits = require "kit/figure/outfits"
local skeleton = require "kit/figure/skeleton"

local pieces = {}

local function add(name, dye, occlusion, shapes)
  pieces[name] = shape.model { material = "figure/" .. dye, smooth = true, floor = false, occlusion = occlusion, shapes }
end

for _, style in ipairs(faces.styles) do add("Face" .. style, "skin", 0, faces.head(style, dyed)) end
for _, style in ipairs(hair.styles) do add("Hair" .. style, "hair", 0.7, hair.style(style, dyed)) end

for _, build in ipairs { "male", "female" } do
  add(build .. "_eyes", "eyes", 0, faces.eyes(dyed, build == "female"))
  -- The outfits of the wardrobe: the jacket without a pack is for townspeople.
  for _, name in ipairs { "traveller", "overalls" } do
    add(build .. "_" .. name, "skin", 0.3, skeleton.wearing(outfits[name](build, dyed, {})))
  end
end

return assets(pieces)
