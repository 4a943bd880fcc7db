return node "PlayerManager" { PlayerManager { dontDestroyOnLoad = true } }
