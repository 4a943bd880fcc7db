-- Brings conversations into the game, and tells analytics how the quests go. Its post effect is on
-- only while a conversation runs, and not at the lowest qualities.
return node "DialogueEvents" {
  DialogueEvents { dontDestroyOnLoad = true, postEffects = ref "PostEffects" },
  QuestsEvents {},
  node "PostEffects" { PostEffect { material = "materials/conversation" }, PostEffectSetting {} },
}
