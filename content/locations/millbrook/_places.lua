-- Where the things that people use belong. `at` is { x, z }, `turn` a yaw, and `size` the { x, z } that
-- the scenery keeps clear. The ground is at y = 0 under them all.

return {
  arrival = { at = { -20, 0 }, turn = 90, size = { 3, 3 } },
  gate = { at = { -26, 0 }, turn = 90, size = { 2, 5 } },
  road_to_works = { at = { 28, 0 }, turn = 90, size = { 2, 4 } },
  --- A few steps short of the barrier, where the road out upriver is seen to be closed.
  road_upriver = { at = { 23.5, 0 }, size = { 3, 4 } },
  --- Where one lands coming down the road from the Works, short of the barrier's trigger.
  from_works = { at = { 20.5, 0 }, turn = 270, size = { 2, 2 } },
  --- Past the barrier, where the road goes on to the Works.
  road_out_upriver = { at = { 31, 0 }, size = { 1.5, 4.4 } },

  fountain = { at = { -0.5, 4.4 }, size = { 5, 5 } },

  --- The stall stands here already, as scenery.
  trader = { at = { 7, 5.6 }, turn = 235, size = { 4, 4 } },
  travel_point = { at = { 0, -16 }, turn = 0, size = { 4, 4 } },
  --- With its back to the quarry's cliff.
  mine = { at = { 22.6, 13.7 }, turn = 215, size = { 5, 5 } },
  stone = { at = { 24.5, 7 }, turn = 0, size = { 3, 3 } },
  --- Where the people of the town stand: Mila by the square, Vera at the post office's door, Ilya
  --- by the road to the Works he waits to go back to, and Pip wherever there is something to see.
  mila = { at = { -5, 4 }, turn = 90, size = { 2, 2 } },
  vera = { at = { -5.6, -5 }, turn = 20, size = { 2, 2 } },
  ilya = { at = { 10.5, -2 }, turn = 300, size = { 2, 2 } },
  pip = { at = { 3.5, 0.8 }, turn = 210, size = { 2, 2 } },

  recycling_station = { at = { 23, -8 }, turn = 0, size = { 6, 6 } },
}
