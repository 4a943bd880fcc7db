return node "LeaderboardManager" { LeaderboardManager { dontDestroyOnLoad = true } }
