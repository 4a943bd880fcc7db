return PlayerData {}
