-- From where Willow Hollow is pictured: the house, the pond and the yard between them.
return { at = { 7, 0, -11.2 }, turn = 333 }
