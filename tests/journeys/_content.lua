-- The game's own content, read from its folder: the spots that a location's scripts name, so that a
-- journey walks to the same places as the game sends its people.
local root = package.path:match("^(.-)/%?%.lua") .. "/../../content/"

local M = {}

--- A content file's path, by its name under content/.
function M.path(name) return root .. name end

--- The places of a location, as its `_places.lua` gives them.
function M.places(location) return dofile(M.path("locations/" .. location .. "/_places.lua")) end

return M
