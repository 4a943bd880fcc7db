-- The first words of the people of Millbrook.
return {
  MilaHello = {
    en = "A traveller! Mind the weeds. If you ever want a garden of your own, come and see me.",
    ru = "Путник! Осторожно, тут сорняки. Захочешь свой огород — приходи ко мне.",
  },
  MilaHelloReply = { en = "I will. Thank you, Mila.", ru = "Обязательно. Спасибо, Мила." },
  PipHint = {
    en = "Psst! The trader buys anything that grows. Carrots most of all!",
    ru = "Псст! Торговец покупает всё, что растёт. А морковку — больше всего!",
  },
  PipHintReply = { en = "Good to know. Thanks, Pip!", ru = "Буду знать. Спасибо, Пип!" },
}
