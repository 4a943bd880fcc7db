return node "Starting" {
  node "Camera" { Camera {} },
  Timeline { duration = 1, tracks = {} },
  Cutscene { key = "STARTING", playableDirector = ref ".", cutsceneCamera = ref "Camera" },
}
