return node "GameManager" { GameManager { dontDestroyOnLoad = true } }
