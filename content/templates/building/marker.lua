return model "models/building/marker" { name = "BuildMarker",
  inside "Pin" { ObjectRotation { axis = { 0, 1, 0 }, speed = 90 } },
}
