-- The room in the house, centred on the origin. It is roomier than the house, for the camera's sake.
-- `side` and `reach` are half its width and length, and its ridge lies `rise` above the walls.
return { side = 4, reach = 5, wall = 3.3, rise = 1.9 }
