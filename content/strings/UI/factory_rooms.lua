return {
  StartFactoryMainComputer = { en = "Production is running", ru = "Производство запущено" },
  FinishFactoryMainComputer = { en = "Production has stopped", ru = "Производство остановлено" },
  FactoryObjectNeeds = { en = "Needed for the repair", ru = "Нужно для ремонта" },
  RepairFactoryObject = { en = "Repair", ru = "Починить" },
  ControlRoomTimer = { en = "Power reserve", ru = "Запас питания" },
}
