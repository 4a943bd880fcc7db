return LocationData { locationID = 0, sceneName = "1_0_BunkerScene_v2_Future", mapOffsetYLoading = 440 }
