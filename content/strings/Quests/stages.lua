-- The lines that quest steps show in the quest box and the quest log.
return {
  Break = { en = "Clear away", ru = "Убрать" },
  BuildFoundation = { en = "Lay the site:", ru = "Заложить стройку:" },
  Remove = { en = "Take out", ru = "Достать" },
  TalkTo = { en = "Talk to", ru = "Поговорить:" },
}
