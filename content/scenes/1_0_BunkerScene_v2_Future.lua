local places = require "locations/bunker/_places"

return location.scene "1_0_BunkerScene_v2_Future" { data = "locations/bunker/location", size = 64,
  require "locations/bunker/_lighting",
  require "locations/bunker/_furniture",
  require "locations/bunker/_effects",
  require "locations/bunker/_storage",
  node "PostEffects" { PostEffect { material = "materials/grade" }, PostEffectSetting {} },

  node "CrawlWay" (places.CrawlWay) { layer = layers.ignore_rays,
    BoxCollider { isTrigger = true, size = { 4.8, 2, 4.6 }, center = { 0, 1, 0 } },
    CrouchZone {},
  },
  node "TimeShift" (places.Departure) {
    MoveToSceneInteract { objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_1", randiusView = 3,
      nextLocation = "locations/willow_hollow/location", isTimeShifting = true, actionSprite = "icons/actions/time_shift" },
  },
}
