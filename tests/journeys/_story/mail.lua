-- The mail and the game server: Vera's letters wait in the mailbox at home since her chapter; one
-- brings a gift, the other her errand, whose end makes the chat server's gift available. Then the
-- player signs in, takes part in a week's competition among other players, and after it ends and
-- the game starts again, gets the prize by letter.
local bag = require "_bag"
local competitions = require "_mail/competitions"
local lead = require "_story/_lead"
local letters = require "_mail/letters"
local offer = require "_mail/offer"
local online = require "_online"
local wood = require "_story/wood"

local mail = {}

local PARCEL = "Vera. The lost parcel"
--- What the week's contest sells at the trader: five lots of two.
local CONTEST_WOOD = 10

--- The letters that have waited since Vera's chapter, read at the mailbox at home.
function mail.read_veras_letters()
  local started = letters.read_mail()
  local found = false
  -- A quest that a letter starts is filed under a number of its own.
  for _, name in ipairs(started) do found = found or name:sub(-#PARCEL) == PARCEL end
  expect(found, "no letter started Vera's errand")
  lead.expect_quest(letters.titles.parcel)
end

--- How many cells of the open bag are free.
local function free_cells()
  local free = 0
  for index = 1, math.huge do
    local cell = "InventoryMenu/Bag/Cell" .. index
    if not visible(cell) then return free end
    if not visible(cell .. "/Busy") then free = free + 1 end
  end
end

--- The bag is full after the Works; a player with crystals to spare buys room before an errand
--- that brings things home.
local function make_room(wanted)
  bag.open()
  while free_cells() < wanted do
    tap "InventoryMenu/BuyCells"
    wait(1)
  end
  bag.close()
end

--- Vera's errand, and the gift that it makes available, claimed once.
function mail.the_lost_parcel()
  make_room(3)
  letters.finish_parcel()
  offer.claim()
end

--- Signed in against the game server: a week's competition among rivals, and its prize after a
--- restart. `come_back` restarts the game as the story does.
function mail.a_competition(come_back)
  -- The contest buys wood. What the errands have taken, the hollow gives again.
  if scene() == "Millbrook" then lead.take_road("RoadToWillowHollow", "WillowHollow") end
  wood.gather(CONTEST_WOOD)
  server.start()
  come_back()
  online.sign_in()
  competitions.take_part "buys_wood"
  competitions.receive_reward(come_back)
end

return mail
