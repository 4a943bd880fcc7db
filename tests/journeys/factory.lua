-- The factory and its robots, each from a prepared save. In the hall: its rooms and doors, the main
-- computer switched on and off, production caught up after an hour away, an overflow at the zone's
-- maximum, a zone without water, and upgrades that take their cost. In the yard: the trash robots
-- and their piles, and the guards of every kind, with and without a route.
local rooms = require "_factory/rooms"
local machines = require "_factory/machines"
local outside = require "_factory/outside"
local guards = require "_factory/guards"

math.randomseed(seed())

rooms.play()
machines.play()
outside.play()
guards.play()
