-- Clothes, with the hands and neck that show. Each outfit is the `parts` that the skeleton wears.

local LEATHER, SOLE = "#8A5A3A", "#4A3728"

--- The half widths of the waist and the chest.
local builds = { male = { waist = 0.15, chest = 0.172 }, female = { waist = 0.128, chest = 0.156 } }

--- A part of the trunk, which is wider than it is deep.
local function trunk(profile)
  profile.sides, profile.scale = 10, { 1, 1, 0.78 }
  return shape.lathe(profile)
end

--- A piece of an arm or leg that hangs from its joint. Its round top hides the seam as it bends.
local function limb(length, top, bottom, color)
  return shape.lathe { { bottom * 0.7, -length - bottom * 0.5 }, { bottom, -length }, { top, 0 },
    { top * 0.72, top * 0.7 }, { 0, top }, sides = 8, color = color }
end

local function cuff(y, radius, color)
  return shape.cylinder { at = { 0, y, 0 }, radius = radius, height = 0.045, bevel = 0.01, sides = 8, color = color }
end

local function stud(at, color) return shape.ball { at = at, size = { 0.032, 0.032, 0.02 }, sides = 6, color = color } end

local function torso(build, color)
  return trunk { { build.waist * 0.9, -0.04 }, { build.waist, 0.03 }, { build.chest, 0.22 }, { build.chest, 0.31 },
    { build.chest * 0.72, 0.38 }, { 0.05, 0.405 }, color = color }
end

local function neck(tones) return shape.cylinder { at = { 0, 0.37, 0 }, radius = 0.055, height = 0.1, color = tones.skin } end

local function seat(build, color)
  return trunk { { 0.03, -0.075 }, { 0.135, -0.03 }, { 0.157, 0.03 }, { build.waist + 0.004, 0.13 }, color = color }
end

--- At the end of the forearm, where one mesh serves for both.
local function fist(color)
  return shape.group { color = color,
    shape.ball { at = { 0, -0.215, 0 }, size = { 0.092, 0.112, 0.104 }, sides = 8 },
    shape.ball { at = { -0.022, -0.2, 0.045 }, size = { 0.04, 0.056, 0.044 }, sides = 6 },
  }
end

local function boot(color)
  return {
    shape.ball { at = { 0, -0.05, 0.045 }, size = { 0.132, 0.115, 0.23 }, color = color },
    shape.cylinder { at = { 0, -0.085, -0.005 }, radius = 0.06, top = 0.05, height = 0.11, color = color },
    shape.cylinder { at = { 0, -0.11, 0.04 }, radius = 0.07, height = 0.034, sides = 10, scale = { 1, 1, 1.75 }, smooth = 0.4, color = SOLE },
  }
end

local function backpack(build)
  local back = -build.chest * 0.78
  return shape.group { smooth = 0.5, color = palette.brass,
    shape.box { at = { 0, 0.19, back - 0.05 }, size = { 0.24, 0.25, 0.13 }, bevel = 0.04 },
    shape.box { at = { 0, 0.27, back - 0.055 }, size = { 0.25, 0.11, 0.145 }, bevel = 0.035, color = LEATHER },
    shape.box { at = { 0, 0.205, back - 0.125 }, size = { 0.04, 0.07, 0.016 }, color = palette.plaster },
    shape.tube { { -0.15, 0.045, back - 0.05 }, { 0.15, 0.045, back - 0.05 }, radius = 0.046, sides = 8, color = palette.plaster },
  }
end

--- Over both shoulders, from the point `front` to `back` high.
local function straps(build, front, back, color)
  local depth = build.chest * 0.68
  return shape.mirror { shape.tube { front, { 0.088, 0.22, depth }, { 0.085, 0.31, depth }, { 0.095, 0.385, 0.045 },
    { 0.095, 0.385, -0.045 }, { 0.08, 0.31, -depth }, { 0.05, back, -depth - 0.006 }, radius = 0.018, sides = 5, color = color } }
end

local outfits = {}

local function belted_jacket(build_name, tones, colors, packed)
  local build = builds[build_name]
  local top, bottom, trim = colors.top or "#45A39C", colors.bottom or "#565A78", colors.trim or "#E8604C"
  local hem = build_name == "female" and { 0.205, -0.075 } or { 0.178, 0 }
  return {
    Hips = {
      seat(build, bottom),
      trunk { { hem[1], hem[2], palette.plaster }, { hem[1] - 0.005, hem[2] + 0.025 }, { build.waist + 0.012, 0.1, LEATHER },
        { build.waist + 0.012, 0.145 }, color = top },
      shape.box { at = { 0, 0.122, build.waist * 0.78 + 0.008 }, size = { 0.06, 0.055, 0.02 }, bevel = 0.008, color = palette.brass },
    },
    Chest = {
      torso(build, top), neck(tones),
      packed and { backpack(build), straps(build, { build.waist - 0.02, 0.1, 0.05 }, 0.2, LEATHER) },
      shape.ring { at = { 0, 0.395, 0.005 }, turn = { 8, 0, 0 }, radius = 0.078, thickness = 0.07, color = trim },
      shape.extrusion { { -0.06, 0 }, { 0.06, 0 }, { 0, -0.105 }, at = { 0, 0.37, build.chest * 0.78 - 0.018 },
        turn = { -16, 0, 0 }, depth = 0.022, smooth = 0.3, color = trim },
      stud({ 0, 0.21, build.chest * 0.76 }, palette.brass), stud({ 0, 0.13, (build.chest + build.waist) * 0.385 }, palette.brass),
    },
    Arm = limb(0.2, 0.06, 0.05, top),
    Forearm = { limb(0.13, 0.05, 0.047, top), cuff(-0.165, 0.055, palette.plaster), fist(tones.skin) },
    Thigh = limb(0.31, 0.08, 0.064, bottom),
    Shin = { limb(0.16, 0.064, 0.058, bottom), cuff(-0.19, 0.073, palette.wood_light),
      shape.cylinder { at = { 0, -0.34, 0 }, radius = 0.062, top = 0.066, height = 0.16, color = LEATHER } },
    Foot = boot(LEATHER),
  }
end

--- A belted jacket, a scarf and a pack. `colors` may change the `top`, `bottom` and `trim`.
function outfits.traveller(build_name, tones, colors) return belted_jacket(build_name, tones, colors, true) end

--- The same jacket and scarf without the pack, for people who stay at home.
function outfits.jacket(build_name, tones, colors) return belted_jacket(build_name, tones, colors, false) end

--- Bib and braces over a shirt with rolled sleeves. It takes the same `colors`.
function outfits.overalls(build_name, tones, colors)
  local build = builds[build_name]
  local top, bottom, trim = colors.top or "#EE6F5A", colors.bottom or "#5488C8", colors.trim or palette.brass
  local faded, front = palette.mix(bottom, palette.white, 0.3), build.chest * 0.78
  return {
    Hips = {
      seat(build, bottom),
      shape.mirror { shape.box { at = { 0.065, 0.05, -0.108 }, turn = -20, size = { 0.075, 0.08, 0.016 }, smooth = 0, color = faded } },
    },
    Chest = {
      torso(build, top), neck(tones), straps(build, { 0.08, 0.12, front - 0.04 }, 0.1, bottom),
      trunk { { build.waist, -0.04 }, { build.waist + 0.008, 0.03 }, { (build.waist + build.chest) / 2 + 0.008, 0.13 }, color = bottom },
      shape.box { at = { 0, 0.185, front - 0.024 }, turn = { 5, 0, 0 }, size = { 0.2, 0.17, 0.055 }, bevel = 0.015, smooth = 0.4, color = bottom },
      shape.box { at = { 0, 0.17, front + 0.004 }, turn = { 5, 0, 0 }, size = { 0.09, 0.07, 0.012 }, smooth = 0, color = faded },
      shape.mirror { stud({ 0.076, 0.25, front + 0.012 }, trim) },
      shape.ring { at = { 0, 0.395, 0 }, radius = 0.068, thickness = 0.04, color = palette.plaster },
    },
    Arm = { limb(0.2, 0.044, 0.042, tones.skin), limb(0.13, 0.06, 0.054, top), cuff(-0.17, 0.061, palette.plaster) },
    Forearm = { limb(0.15, 0.043, 0.036, tones.skin), cuff(-0.175, 0.05, trim), fist(trim) },
    Thigh = limb(0.31, 0.082, 0.068, bottom),
    Shin = { limb(0.18, 0.068, 0.064, bottom), cuff(-0.22, 0.076, faded),
      shape.cylinder { at = { 0, -0.34, 0 }, radius = 0.062, height = 0.16, color = palette.grass_dark } },
    Foot = boot(palette.grass_dark),
  }
end

return outfits
