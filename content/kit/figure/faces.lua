-- Heads and their expressions. The eyes are a piece of their own, since they take another dye.

local skull = require "skull"
local tint = require("tones").tint
local patch, stroke = skull.patch, skull.stroke

local INK, MOUTH, TONGUE = "#35242A", "#521C24", "#F0807E"
local EYE_X, EYE_Y = 0.086, -0.018

local faces = {}

local function blush(tones, filter)
  return shape.mirror { patch { 0.13, -0.082, size = { 0.09, 0.06 }, layer = 0.6,
    color = tint(tones.skin, filter), edge = tones.skin } }
end

--- The right eyebrow, from the heights of its inner end, middle and outer end.
local function brow(tones, inner, middle, outer, radius)
  return stroke { { 0.05, inner, radius * 0.8 }, { 0.088, middle, radius }, { 0.126, outer, radius * 0.5 },
    color = tint(tones.brows, "#A0A0A0") }
end

local function smile(half_width, left, right)
  return stroke { { -half_width, left, 0.003 }, { -half_width / 2, -0.108, 0.0045 },
    { half_width / 2, -0.108 + (right - left) / 3, 0.0045 }, { half_width, right, 0.003 }, color = MOUTH }
end

local expressions = {}

function expressions.Sunny(tones)
  return {
    blush(tones, "#FFB0B0"),
    shape.mirror { brow(tones, 0.062, 0.071, 0.06, 0.008) },
    patch { 0, -0.092, size = { 0.08, 0.08 }, arc = { 180, 360 }, layer = 1, color = MOUTH },
    patch { 0, -0.12, size = { 0.042, 0.022 }, layer = 2, color = TONGUE },
    patch { 0, -0.092, size = { 0.066, 0.022 }, arc = { 180, 360 }, layer = 2, color = palette.white },
  }
end

function expressions.Freckled(tones)
  local spots = { { 0.075, -0.078 }, { 0.1, -0.09 }, { 0.122, -0.074 }, { 0.135, -0.094 }, { 0.152, -0.072 } }
  return {
    blush(tones, "#FFC8BC"),
    shape.mirror {
      brow(tones, 0.068, 0.07, 0.055, 0.007),
      shape.each(#spots, function(i)
        return patch { spots[i][1], spots[i][2], size = { 0.01, 0.01 }, layer = 1.5, color = tint(tones.skin, "#C08868") }
      end),
    },
    smile(0.036, -0.094, -0.094),
  }
end

function expressions.Daring(tones)
  return {
    shape.mirror { brow(tones, 0.046, 0.06, 0.066, 0.012) },
    smile(0.036, -0.104, -0.088),
    -- A sticking plaster on one cheek.
    stroke { { -0.155, -0.07, 0.013 }, { -0.13, -0.083, 0.013 }, { -0.102, -0.096, 0.013 }, layer = -2, color = palette.plaster },
  }
end

function expressions.Bookish(tones)
  local rim = skull.face_point(EYE_X, EYE_Y, 10)
  return {
    blush(tones, "#FFCCC8"),
    shape.mirror {
      brow(tones, 0.072, 0.08, 0.072, 0.007),
      shape.ring { at = rim, turn = { 90, 14, 0 }, radius = 0.063, thickness = 0.012, sides = 14, color = palette.rust },
      shape.tube { { 0.147, rim[2] + 0.01, 0.2 }, skull.point(65, 91, 0.012), skull.point(92, 92, 0.004),
        radius = 0.005, sides = 4, color = palette.rust },
    },
    stroke { { -0.026, -0.01, 0.005 }, { 0, -0.002, 0.005 }, { 0.026, -0.01, 0.005 }, layer = 9, color = palette.rust },
    smile(0.026, -0.1, -0.1),
  }
end

faces.styles = { "Sunny", "Freckled", "Daring", "Bookish" }

--- The head with its ears, nose and one of the `styles`.
function faces.head(style, tones)
  local rosy = tint(tones.skin, "#FFE0D8")
  return shape.group { smooth = true,
    shape.ball { at = skull.center, size = curve.between({ 0, 0, 0 }, skull.radii, 2), sides = 16, color = tones.skin },
    shape.ball { at = skull.face_point(0, -0.058, 0), size = { 0.04, 0.03, 0.036 }, sides = 8, color = rosy },
    shape.mirror { shape.ball { at = skull.point(90, 102, 0.004), turn = -20, size = { 0.05, 0.085, 0.06 }, sides = 8, color = rosy } },
    expressions[style](tones),
  }
end

--- Both eyes, on a joint that the clips squeeze for a blink.
function faces.eyes(tones, has_lashes)
  local function eye(side)
    local x = side * EYE_X
    return {
      patch { x, EYE_Y, size = { 0.082, 0.09 }, layer = 1, color = palette.white },
      patch { x - side * 0.005, EYE_Y, size = { 0.062, 0.082 }, layer = 2, color = tones.eyes, edge = tint(tones.eyes, "#A8A8A8") },
      patch { x - side * 0.005, EYE_Y + 0.004, size = { 0.033, 0.046 }, layer = 3, color = INK },
      patch { x + 0.011 - side * 0.005, EYE_Y + 0.019, size = { 0.019, 0.02 }, layer = 4, color = "#FFFFFF" },
    }
  end
  local lid = { { EYE_X - 0.04, EYE_Y + 0.012, 0.002 }, { EYE_X - 0.02, EYE_Y + 0.04, 0.006 },
    { EYE_X + 0.018, EYE_Y + 0.041, 0.007 }, { EYE_X + 0.042, EYE_Y + 0.012, 0.004 }, layer = 2, color = INK }
  local lash = stroke { { EYE_X + 0.028, EYE_Y + 0.032, 0.008 }, { EYE_X + 0.046, EYE_Y + 0.031, 0.006 },
    { EYE_X + 0.06, EYE_Y + 0.042, 0.001 }, layer = 2, color = INK }

  local height = skull.center[2] + EYE_Y
  return shape.joint "Eyes" { at = { 0, height, 0 },
    shape.group { at = { 0, -height, 0 }, smooth = true, eye(-1), eye(1), shape.mirror { stroke(lid), has_lashes and lash } },
  }
end

return faces
