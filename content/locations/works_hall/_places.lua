-- Where things stand in the Works' hall. `at` is { x, z }, `turn` a yaw, and `size` the { x, z } that
-- the scenery keeps clear. The floor is at y = 0 everywhere.
--
-- The main hall runs from the gate to the yard at z = 0 north to its far end at z = 32, between
-- x = -10 and x = 10. Rooms 1 and 2 open off its west wall, room 3 off its east wall. A station
-- stands with its back to a wall and faces along its `turn`; the player works it from in front.

return {
  --- Where one lands coming in from the yard, just inside the gate.
  entrance = { at = { 0, 2.6 }, turn = 0, size = { 3, 3 } },
  --- The gateway back out to the yard.
  exit = { at = { 0, 0 }, turn = 180, size = { 4, 1.5 } },

  --- The main hall: the tutorial board near the gate, the plain terminal by room 3's doorway.
  pipe_tutorial = { at = { 9.1, 4.0 }, turn = 270, size = { 3, 3 } },
  virus_plain = { at = { 9.1, 21.2 }, turn = 270, size = { 3, 3 } },
  --- The boards that send the river's last pipes round the old outfall, standing free on the way in
  --- and facing the gate, and the furnace's steam pipes, on the west wall between rooms 1 and 2.
  pipe_river = { at = { 3.4, 8.2 }, turn = 180, size = { 3, 3 } },
  pipe_furnace = { at = { -9.1, 14.7 }, turn = 90, size = { 3, 3 } },
  --- Room 1.
  pipe_small = { at = { -19.1, 7 }, turn = 90, size = { 3, 3 } },
  virus_game = { at = { -15, 12.1 }, turn = 180, size = { 3, 3 } },
  --- Room 2.
  pipe_medium = { at = { -19.1, 20 }, turn = 90, size = { 3, 3 } },
  virus_cameras = { at = { -15, 15.9 }, turn = 0, size = { 3, 3 } },
  --- Room 3, the control room: its stations, the main computer, and the count-down over the board.
  pipe_large = { at = { 21.1, 13 }, turn = 270, size = { 3, 3 } },
  virus_control = { at = { 18.6, 19.1 }, turn = 180, size = { 3, 3 } },
  computer = { at = { 21.0, 9.4 }, turn = 270, size = { 3, 2.4 } },
  timer = { at = { 21.62, 13 }, y = 3.45, turn = 90 },

  --- The burnt-out fuse box of room 2, on the main hall's west wall short of its door.
  fuse_box = { at = { -9.7, 23.4 }, turn = 90, size = { 1.2, 1.6 } },

  --- The far end of the main hall is kept for the factory's own machines.
  production = { at = { -6, 29.5 }, turn = 180, size = { 5, 4 } },
  storages = {
    { at = { 5, 30.9 }, turn = 180, size = { 2, 2 } },
    { at = { 7.6, 30.9 }, turn = 180, size = { 2, 2 } },
  },

  --- The doorways of the three rooms, with their doors. `size` is the opening's width and the wall's
  --- depth.
  doors = {
    { room = 1, at = { -10, 9 }, turn = 90, size = { 2.6, 0.6 } },
    { room = 2, at = { -10, 21 }, turn = 90, size = { 2.6, 0.6 } },
    { room = 3, at = { 10, 15 }, turn = 270, size = { 2.6, 0.6 } },
  },

  --- Security cameras, high on the walls: one over the main hall and one in each room.
  cameras = {
    { at = { -9, 6.5, 1 }, turn = 35, pitch = 28 },
    { at = { -11, 3.6, 1.8 }, turn = 310, pitch = 24 },
    { at = { -11, 3.6, 24.2 }, turn = 230, pitch = 24 },
    { at = { 11, 3.6, 19.2 }, turn = 130, pitch = 24 },
  },
}
