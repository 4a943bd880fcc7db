-- Filled in with the mail of the game.
local M = {}

function M.play() end

return M
