return node "DialogueEvents" { DialogueEvents { dontDestroyOnLoad = true } }
