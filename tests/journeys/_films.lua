-- The films that close the story's chapters. Each is known by its captions, which show one at a
-- time while it plays, and is watched to its end: the HUD and the controls are away until then.
local films = {}

local CAPTIONS = {
  yard = { "YardBreathes", "YardPixel", "YardAhead" },
  harvest = { "HarvestTaste", "HarvestGrow", "HarvestGarden" },
  home = { "HomeOskar", "HomeView", "HomeFriend" },
  neighbours = { "NeighboursFriend", "NeighboursLetters", "NeighboursTown" },
  computer = { "ComputerWakes", "ComputerGoods", "ComputerOurs" },
  ending = { "RiverClear", "RiverWorks", "RiverIlya", "RiverSaved" },
}
local LONGEST = 20 -- Seconds.

--- The names of the films watched so far, in their order.
films.seen = {}

--- The film that plays, and the number of its shot, or nil.
function films.playing()
  for name, captions in pairs(CAPTIONS) do
    for shot, caption in ipairs(captions) do
      if visible(caption) then return name, shot end
    end
  end
end

--- If a film plays, or begins within `grace` seconds: watches it to its end, with the picture
--- "cutscene-NAME" of its middle shot (and of the ending's last words), and gives its name.
function films.watch(grace)
  local name, shot = films.playing()
  for _ = 1, (grace or 0) * 60 do
    if name then break end
    wait()
    name, shot = films.playing()
  end
  if not name then return nil end
  local captions = CAPTIONS[name]
  local middle = math.ceil(#captions / 2)
  if shot <= middle then
    wait_until(captions[middle], LONGEST)
    wait(1.5)
  end
  expect(not visible "LoadingCanvas/Version", "the version lies over the film's bar")
  screenshot("cutscene-" .. name)
  if name == "ending" then
    wait_until(captions[#captions], LONGEST)
    wait(2)
    screenshot "cutscene-ending-saved"
  end
  wait_until(function() return not films.playing() end, LONGEST)
  wait(0.5)
  table.insert(films.seen, name)
  return name
end

return films
