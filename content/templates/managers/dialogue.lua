-- Brings conversations into the game. Its post effect is on only while one runs, and not at the
-- lowest qualities.
return node "DialogueEvents" {
  DialogueEvents { dontDestroyOnLoad = true, postEffects = ref "PostEffects" },
  node "PostEffects" { PostEffect { material = "materials/conversation" }, PostEffectSetting {} },
}
