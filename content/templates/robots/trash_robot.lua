-- The robot that the factory sends out with its rubbish when a storage overflows. It rolls on the
-- navigation mesh with a capsule of its own, and talks through its conversation trigger, whose
-- conversation a scene may name.

local HEIGHT, RADIUS = 1.1, 0.45

return layers.put(layers.character, node "TrashRobot" {
  CapsuleMover { radius = RADIUS, height = HEIGHT, center = { 0, HEIGHT / 2, 0 } },
  Animator { graph = "templates/robots/trash_robot_graph" },
  AnimationController {},
  ConversationTrigger {},
  ConversationEvents {},
  TrashRobot {
    movementData = { speed = 2.2, runSpeed = 0, hoverSpeed = 0, crouchSpeed = 0, rotationSpeed = 6 },
    cameraTargetView = ref "CameraTarget",
  },
  model "models/robots/trash_robot" { name = "Model" },
  node "CameraTarget" { position = { 0, 0.8, 0 } },
})
