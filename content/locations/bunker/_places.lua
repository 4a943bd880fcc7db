-- Where things stand in the bunker, each as the `position` and `rotation` of a node. The player
-- wakes in the quarters, crawls through the passage and leaves from the hall, always along +Z.

local function place(x, y, z, yaw, pitch) return { position = { x, y, z }, rotation = { pitch or 0, yaw, 0 } } end

return {
  Start = place(-1, 0, -3, 0),
  SleepPod = place(-4.6, 0, -0.7, 90),
  -- Against the far wall of the quarters, with room for the lockers' open doors between them.
  Locker1 = place(3.1, 0, 3.6, 180),
  Locker2 = place(4.4, 0, 3.6, 180),
  Locker3 = place(5.7, 0, 3.6, 180),
  CrawlWay = place(0, 0, 7, 0),
  TimeMachine = place(0, 0, 22.4, 180),
  Console = place(-3.3, 0, 17.4, 160),
  TestStand = place(4.4, 0, 15.4, 200),
  -- In front of the dial, on the dais.
  Departure = place(0, 0.24, 21.4, 0),
  -- Good places for a camera.
  ViewOfPod = place(-0.6, 2, 1.4, 240, 14),
  ViewOfQuarters = place(1.5, 2.8, -7.5, -10, 10),
  ViewOfMachine = place(2.6, 1.8, 13, -14, -6),
}
