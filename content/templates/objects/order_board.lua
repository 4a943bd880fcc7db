-- The order board at home. Its offers begin once Vera has put it up, in her chapter of the story.
local panel = { 2.1, 2.6, 0.3 }

return node "OrderBoard" {
  RandomQuestObject { objectKey = "STATIC_SCENE", randiusView = 2.4, offsetQuestViewPosition = { 0, 3.2, 0 },
    unlockQuest = "Vera. Order board",
    interactiveSprite = "icons/actions/orders", icon = "icons/objects/order_board",
    datas = { "quests/orders/small", "quests/orders/large" },
    randomQuestLevel = {
      { level = 0, countQuestsCurrentLevel = 2, countQuestsLastLevel = 0, countQuestsRandomLevel = 2 },
      { level = 1, countQuestsCurrentLevel = 2, countQuestsLastLevel = 1, countQuestsRandomLevel = 4 },
    },
    rewardGold = "items/gold",
    upgrades = { goods.list { plank = 10, brick = 4 } },
    visual = { ref "Model/Papers" },
  },
  model "models/props/order_board" { name = "Model" },
  node "Solid" { BoxCollider { size = panel, center = { 0, panel[2] / 2, 0 } },
    NavObstacle { shape = "Box", size = panel, center = { 0, panel[2] / 2, 0 } } },
}
