-- Pip, a child of Millbrook, who knows every corner of it and says so.
return {
  PipHello = { en = "Hi! I'm Pip. I know every corner of Millbrook!", ru = "Привет! Я Пип. Я знаю в Миллбруке каждый уголок!" },
  PipCleaner = {
    en = "Oskar says a water cleaner eats wood. Like a stove, but nicer.",
    ru = "Оскар говорит, очиститель воды ест дрова. Как печка, только лучше.",
  },
  PipVera = { en = "Vera likes flowers. And letters. Mostly flowers.", ru = "Вера любит цветы. И письма. Но больше цветы." },
  PipAuntSent = { en = "Auntie Mila sent you? Then I'll tell you a secret!", ru = "Тётя Мила прислала? Тогда открою секрет!" },
  PipSecret = {
    en = "The chests in the hollow hold crystals. Look behind the big rocks!",
    ru = "В сундуках в лощине есть кристаллы. Поищите за большими камнями!",
  },
}
