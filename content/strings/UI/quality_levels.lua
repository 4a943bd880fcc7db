return {
  QualityLow = { en = "Low", ru = "Низко" },
  QualityMedium = { en = "Medium", ru = "Средне" },
  QualityHigh = { en = "High", ru = "Высоко" },
}
