return node "AuthorizationManager" { AuthorizationManager { dontDestroyOnLoad = true } }
