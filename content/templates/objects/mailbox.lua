-- The mailbox at home. A marker stands over it while an unread letter waits.
local box = { 0.6, 1.7, 0.7 }

return node "MailBox" {
  MailBox { objectKey = "STATIC_SCENE", randiusView = 2.2, offsetQuestViewPosition = { 0, 2.2, 0 },
    actionIcon = "icons/actions/mail", targetViewIcon = "icons/objects/mailbox",
  },
  model "models/props/mailbox" { name = "Model" },
  node "Solid" { BoxCollider { size = box, center = { 0, box[2] / 2, 0 } },
    NavObstacle { shape = "Box", size = box, center = { 0, box[2] / 2, 0 } } },
}
