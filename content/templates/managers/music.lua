return node "MusicManager" {
  SoundSource {},
  MusicManager { dontDestroyOnLoad = true, clips = { "sounds/music/menu", "sounds/music/hollow" } },
}
