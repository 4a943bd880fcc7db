return {
  GrowTitle = { en = "{0}: harvest time", ru = "{0}: пора собирать" },
  GrowText = { en = "{0} is ripe and waiting in your garden.", ru = "В огороде вас ждёт урожай: {0}." },
  WaterEmptyTitle = { en = "Your plants are thirsty", ru = "Растения хотят пить" },
  WaterEmptyText = { en = "{0} has run out of water.", ru = "{0}: вода закончилась." },
}
