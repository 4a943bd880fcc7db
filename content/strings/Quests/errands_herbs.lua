-- Pip's and Mila's errands of the herbs: a title and what to do.
return {
  TeaForAuntieMila = { en = "Tea for Auntie Mila", ru = "Чай для тёти Милы" },
  TeaForAuntieMilaDescription = {
    en = "Brew a berry tea in the kiln, from four berries of the pond's bushes and one water, and bring it to Mila for Pip.",
    ru = "Заварите в печи ягодный чай из четырёх ягод с кустов у пруда и воды и отнесите его Миле от Пипа.",
  },
  CleanWaterForSeedlings = { en = "Clean water for seedlings", ru = "Чистая вода для рассады" },
  CleanWaterForSeedlingsDescription = {
    en = "Draw water from the pump in Willow Hollow: seedlings want it clean, not from the pond.",
    ru = "Наберите воды из колонки в Ивовой лощине: рассаде нужна чистая вода, а не из пруда.",
  },
  PipsFirstPatch = { en = "Pip's first patch", ru = "Первая грядка Пипа" },
  PipsFirstPatchDescription = {
    en = "Sow carrots in a little plot in the corner of your yard, water them, and bring Pip three.",
    ru = "Посейте морковь на огородике в уголке вашего двора, полейте её и принесите Пипу три морковки.",
  },
  TheyCameUp = { en = "They came up!", ru = "Взошло!" },
  TheyCameUpDescription = {
    en = "Tell Mila, by the square, that Pip's carrots came up.",
    ru = "Расскажите Миле у площади, что у Пипа взошла морковь.",
  },
  ASlowerCrop = { en = "A slower crop", ru = "Урожай для терпеливых" },
  ASlowerCropDescription = {
    en = "Grow wheat in the little plots in the corner of your yard, from seeds that the stall sells, and bring Mila five.",
    ru = "Вырастите пшеницу на огородиках в уголке вашего двора из семян с рынка и принесите Миле пять снопов.",
  },
  TeaForTheLesson = { en = "Tea for the lesson", ru = "Чай к уроку" },
  TeaForTheLessonDescription = {
    en = "Brew two berry teas in the kiln and bring them to Mila, one for her and one for Pip.",
    ru = "Заварите в печи два ягодных чая и принесите их Миле: один ей, другой Пипу.",
  },
  ABedBesideTheHerbs = { en = "A bed beside the herbs", ru = "Грядка рядом с травами" },
  ABedBesideTheHerbsDescription = {
    en = "Tell Pip that, come spring, he will have a bed of his own beside Mila's herbs.",
    ru = "Передайте Пипу, что весной у него будет своя грядка рядом с травами Милы.",
  },
}
