return {
  ZoneTitle = { en = "The land needs you", ru = "Земле нужна ваша помощь" },
  ZoneText = {
    en = "There is still smog over the fields. Come and turn them green!",
    ru = "Над полями всё ещё висит смог. Верните им зелень!",
  },
}
