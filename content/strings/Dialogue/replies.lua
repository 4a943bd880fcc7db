-- What the player answers the people of the story.
return {
  ReplyHello = { en = "Hello!", ru = "Здравствуйте!" },
  ReplyGladly = { en = "Gladly!", ru = "С радостью!" },
  ReplyOnMyWay = { en = "I'm on my way.", ru = "Уже иду." },
  ReplyHereYouGo = { en = "Here you go.", ru = "Держите." },
  ReplyHopOn = { en = "Hop on, hold tight!", ru = "Забирайтесь, держитесь крепче!" },
  ReplyThankYou = { en = "Thank you!", ru = "Спасибо!" },
  ReplyBye = { en = "See you!", ru = "До встречи!" },
}
