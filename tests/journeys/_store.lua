-- Small steps of looting and storing. Things go by their node names.
local work = require "_work"

local store = {}

--- Walks up to a locker, a casket or a dropped pile, and opens its loot panel.
function store.look_into(name)
  work.use(name)
  wait_until "LootPanel/TakeAll"
end

function store.loot(name)
  store.look_into(name)
  tap "LootPanel/TakeAll"
end

--- Walks up to a container, and opens its menu.
function store.open(name)
  work.use(name)
  wait_until "StorageMenu/Stored/Cell1"
end

function store.close() tap "StorageMenu/Exit" end

function store.is_indoors() return position("Player").y > 100 end

function store.go_in()
  work.use "HouseDoor"
  wait_until(store.is_indoors, 3)
end

function store.go_out()
  work.use "RoomDoor/Inside"
  wait_until(function() return not store.is_indoors() end, 3)
end

return store
