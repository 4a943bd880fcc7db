local knoll = { 5, 2.6, 3.4 }
local SET_BACK = 1.4 -- From the root, which the camera of its screen looks at, to the threshold.
local middle = { 0, knoll[2] / 2, SET_BACK + knoll[3] / 2 }

return node "Mine" {
  MiningObject { data = "objects/mine", objectKey = "STATIC_SCENE", randiusView = 2, uiBarOffset = 2.8 },
  model "models/mining/mine" { position = { 0, 0, SET_BACK }, rotation = { 0, 180, 0 },
    inside "Wheel" { ObjectRotation { axis = { 0, 0, 1 }, speed = 35 } },
  },
  node "Solid" { BoxCollider { size = knoll, center = middle }, NavObstacle { shape = "Box", size = knoll, center = middle } },
}
