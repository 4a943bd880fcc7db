return PlayerData {
  -- The figure's strides are made for these speeds.
  movementData = { speed = figure.speeds.jog, runSpeed = figure.speeds.sprint, crouchSpeed = figure.speeds.crouch,
    hoverSpeed = 9, rotationSpeed = 12 },

  itemPrice = "items/crystal", price = 5, factor = 2,
  equipmentSlots = { "Body", "Tool", "Tool", "Hoverboard", "Food", "Food" },
  defoultSkinKey = "BodyDefoult",

  -- The camera looks 15 degrees down on top of any rotation.
  positionCameraPlayer = { 0, 2.7, -4.6 },
  positionCameraNPC = { 0.6, 1.9, -2.6 },
  positionCameraBuild = { 0, 3, -12 }, rotationCameraBuild = { 40, 0, 0 },
  positionCameraFoundation = { 1.8, 2.8, -5.5 },

  stepLeft = "sounds/steps/left", stepRight = "sounds/steps/right", pickUp = "sounds/pick_up",
}
