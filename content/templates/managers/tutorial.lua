return node "TutorialManager" { TutorialManager { dontDestroyOnLoad = true } }
