-- The guards that catch: a narrow cone of sight ahead, a near sphere that notices anyone, and a far
-- one that a crouching player slips through. The factory pass lets its holder by.
return RobotData {
  robotType = "Aggressive", angleView = 40, lengthView = 8, radiusMinView = 2.5, radiusMaxView = 5,
  attentionScaleSize = 4, timeStandbyMode = 2, attentionScaleLoseFirstStage = 1, attentionScaleLoseSecondStage = 2,
  passItem = "items/factory_pass",
}
