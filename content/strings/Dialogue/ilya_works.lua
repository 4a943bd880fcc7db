-- Ilya, as the player gets past the Works' guards, opens the hall room by room, starts its main
-- computer, and sees the river run clear.
return {
  IlyaGuardsPlan = {
    en = "Their lights only look ahead. Crouch, keep behind them, and slip through the gate. Inside, mend the fuse box: here's some scrap for it.",
    ru = "Их фонари смотрят только вперёд. Пригнитесь, держитесь у них за спиной и проскользните в ворота. Внутри почините щиток: вот вам для него металлолом.",
  },
  IlyaGuardsTip = {
    en = "Crouch low and wait until a guard turns away. If one catches you, it only puts you out of the way. Try again!",
    ru = "Пригнитесь и ждите, пока охранник отвернётся. Если поймает, то просто выставит вас в сторонку. Попробуйте ещё раз!",
  },
  IlyaPassOffer = { en = "Are the guards giving you trouble?", ru = "Охранники не пускают?" },
  IlyaPassAsk = { en = "They keep catching me.", ru = "Они всё время меня ловят." },
  IlyaPassLend = {
    en = "Here, my old pass card from the Works. Carry it, and they'll let you by.",
    ru = "Вот мой старый пропуск с завода. Держите его при себе, и они вас пропустят.",
  },

  IlyaFuseTip = {
    en = "The fuse box in the hall has burnt out. Three scrap metal and two planks will mend it, and open the second room.",
    ru = "Щиток в цехе перегорел. Три металлолома и две доски его починят, и вторая комната откроется.",
  },
  IlyaRoomTwoTip = {
    en = "The pipe board in the second room drives the control room's door. Get the water flowing.",
    ru = "Щит с трубами во второй комнате управляет дверью пультовой. Пустите по нему воду.",
  },
  IlyaControlTip = {
    en = "The control room runs against a clock. Solve both its stations in time, and if the clock wins, just begin again.",
    ru = "В пультовой идёт отсчёт. Решите обе станции вовремя, а если не успеете, просто начните заново.",
  },
  IlyaComputerTip = {
    en = "Switch the main computer on, then wait by the machine for its first goods.",
    ru = "Включите главный компьютер и подождите у машины первые товары.",
  },

  IlyaGoodsTip = {
    en = "Take two filters from the machine and empty the sludge tank. Then come and show me.",
    ru = "Заберите из машины два фильтра и опустошите бак для шлама. Потом приходите показать.",
  },
  IlyaGoodsLook = {
    en = "Good new filters, made from rubbish! And you've emptied the sludge tank too. Wonderful.",
    ru = "Новенькие фильтры из мусора! И бак для шлама вы опустошили. Чудесно.",
  },
  IlyaSludgeAsk = {
    en = "Lovely filters! Now empty the sludge tank beside the line, and show me what it holds.",
    ru = "Отличные фильтры! Теперь опустошите бак для шлама у линии и покажите, что в нём.",
  },
  IlyaGoodsAsk = { en = "What if a storage fills up?", ru = "А если хранилище переполнится?" },
  IlyaOverflowWarn = {
    en = "It spills out here, and the old trash robots tip the waste in the yard. Let one fill up, watch from the yard, and clear what they leave.",
    ru = "Всё выплеснется сюда, и старые мусорные роботы вывалят отходы во дворе. Дайте одному переполниться, последите со двора и уберите то, что они оставят.",
  },
  IlyaOverflowTip = {
    en = "Wait here in the yard until a storage overflows. Then clear the piles the robots leave.",
    ru = "Подождите во дворе, пока хранилище не переполнится. Потом уберите кучи, которые оставят роботы.",
  },
  IlyaOverflowThanks = {
    en = "All cleared! See how quickly the yard forgives us when we tidy up?",
    ru = "Всё убрано! Видите, как быстро двор прощает нас, когда мы наводим порядок?",
  },
  IlyaOverflowReply = { en = "I'll empty the storages in time.", ru = "Буду вовремя опустошать хранилища." },
  IlyaClearAsk = {
    en = "Now the last of it: the old drums and junk about the yard. Clear them, and the river will run clear.",
    ru = "Осталось последнее: старые бочки и хлам по всему двору. Уберите их, и река станет чистой.",
  },
  IlyaClearTip = {
    en = "Clear the old rubbish that still lies about the yard. The leaking drums first!",
    ru = "Уберите старый мусор, что ещё лежит во дворе. Сначала протекающие бочки!",
  },
  IlyaClearLook = {
    en = "Look at the river! I can see the stones on the bottom.",
    ru = "Посмотрите на реку! Видно камни на дне.",
  },
  IlyaClearReply = { en = "We did it, together.", ru = "Мы справились. Вместе." },
  IlyaClearThanks = {
    en = "The Works make goods instead of poison now. Keep my pass card, and come by whenever you like.",
    ru = "Теперь завод делает товары, а не отраву. Оставьте пропуск себе и заходите, когда захотите.",
  },
  IlyaClearBye = { en = "I will. Thank you, Ilya!", ru = "Обязательно. Спасибо, Илья!" },

  IlyaTalkHum = {
    en = "Hear that hum? The old machines sound glad to be working again.",
    ru = "Слышите гул? Старые машины будто рады снова работать.",
  },
  IlyaTalkClear = {
    en = "I saw a fish in the river this morning. A real fish!",
    ru = "Сегодня утром я видел в реке рыбу. Настоящую рыбу!",
  },
}
