-- The player brings it into a location, and sets it free there.

local function all_but(...) return ~layers.mask(...) end

return node "CameraRig" {
  CameraController {
    camera = ref "PlayerCamera", cameraTransform = ref "Arm",
    withoutPlayer = all_but(layers.player, layers.with_player), withoutNPC = all_but(layers.character, layers.with_player),
    crouchOffset = { 0.25, 1.12, -2.4 },
    -- A speaker's shot comes in front of all scenery, even what the player's camera passes.
    shotObstacles = layers.mask(layers.default, layers.ignore_rays, layers.furniture, layers.ground),
  },
  CameraCollision {
    cameraRoot = ref "Arm", cameraTransform = ref "PlayerCamera",
    offsetY = 1.5, crouchOffsetY = 1.0,
    castType = "Spherecast", spherecastRadius = 0.18, smoothingFactor = 6,
    layerMask = layers.mask(layers.default, layers.ground, layers.furniture),
  },
  OcclusionSystem {},
  node "Arm" { position = read "player/profile".positionCameraPlayer,
    node "PlayerCamera" { tag = "MainCamera", rotation = { 15, 0, 0 }, Camera {}, CameraDepthTextureMode {}, SoundListener {} },
  },
}
