-- The factory's main computer, in the control room, which switches production on and off.
return ObjectData {
  id = 61,
  nameBuild = "MainComputer",
  descriptionBuild = "MainComputerDescription",
  icon = "icons/objects/main_computer",
  actionIcon = "icons/objects/main_computer",
}
