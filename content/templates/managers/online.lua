return node "OnlineManagers" {
  AuthorizationManager { dontDestroyOnLoad = true },
  ServerManager { dontDestroyOnLoad = true },
}
