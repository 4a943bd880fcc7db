-- The hall's broken fuse box, which opens room 2 once it is mended with parts.
return ObjectData {
  id = 60,
  nameBuild = "FuseBox",
  descriptionBuild = "FuseBoxDescription",
  icon = "icons/objects/fuse_box",
  actionIcon = "icons/objects/fuse_box",
  needResurces = goods.list { scrap = 3, plank = 2 },
}
