local shelves = require("_parts").LOCKER_SHELVES

local function standing(tool, x) return shape.of("models/tools/" .. tool) { at = { x, shelves[2] + 0.16, 0.14 }, turn = { 0, 90, 0 }, scale = 1.15 } end

return shape.model { floor = false, occlusion = 0.3, standing("axe", 0.16), standing("pickaxe", -0.15) }
