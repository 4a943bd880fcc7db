-- Runs the quests of the quest log for the whole game.
return node "QuestsManager" { QuestsManager { dontDestroyOnLoad = true, questsData = "quests/quests" } }
