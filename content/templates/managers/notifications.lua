return node "NotificationManager" { NotificationManager { dontDestroyOnLoad = true } }
