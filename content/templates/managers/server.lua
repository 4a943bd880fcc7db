return node "ServerManager" { ServerManager { dontDestroyOnLoad = true } }
