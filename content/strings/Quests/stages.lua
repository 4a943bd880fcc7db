-- The lines that quest steps show in the quest box and the quest log.
return {
  Break = { en = "Clear away", ru = "Убрать" },
  BuildFoundation = { en = "Lay the site:", ru = "Заложить стройку:" },
  Remove = { en = "Take out", ru = "Достать" },
  TalkTo = { en = "Talk to", ru = "Поговорить:" },
  -- A friendship to grow: how close it is, and what the person is open to now.
  RelationProgressNPC = { en = "Friendship", ru = "Дружба" },
  TalkNPCQuest = { en = "Have a chat", ru = "Поболтать" },
  GiftNPCQuest = { en = "Bring a gift", ru = "Сделать подарок" },
  TakeNPCQuest = { en = "Ask for an errand", ru = "Взять поручение" },
  Available = { en = "Available", ru = "Доступно" },
  AllUseActivities = { en = "Come back a little later", ru = "Загляните чуть позже" },
}
