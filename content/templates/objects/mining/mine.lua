-- Turn its "Body" and never its root: the camera of its screen would swing round by as much, into the rock.
local knoll = { 5, 2.6, 3.4 }
local SET_BACK = 1.4 -- From the root, which that camera looks at, to the threshold.
local middle = { 0, knoll[2] / 2, -SET_BACK - knoll[3] / 2 }

return node "Mine" {
  MiningObject { data = "objects/mine", objectKey = "STATIC_SCENE", randiusView = 2, uiBarOffset = 2.8 },
  node "Body" {
    model "models/mining/mine" { position = { 0, 0, -SET_BACK },
      inside "Wheel" { ObjectRotation { axis = { 0, 0, 1 }, speed = 35 } },
    },
    node "Solid" { BoxCollider { size = knoll, center = middle }, NavObstacle { shape = "Box", size = knoll, center = middle } },
  },
}
