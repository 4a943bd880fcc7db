-- The pipe boards of the hall: the tutorial in the main hall and one of each size in the rooms.
return {}
