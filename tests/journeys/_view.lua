-- From where Willow Hollow is pictured: the house, the pond and the yard between them.
return { at = { 7.3, 0, -10.9 }, turn = 334 }
