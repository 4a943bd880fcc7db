-- The robots of the Works' yard: the guards' words as they catch the player, and the reception
-- robot at the gate. Their names as speakers come first.
return {
  GuardRobot = { en = "Guard robot", ru = "Робот-охранник" },
  GateRobot = { en = "Reception robot", ru = "Робот-вахтёр" },

  PatrolHalt = { en = "HALT! Visitor detected in the works yard.", ru = "СТОЯТЬ! Во дворе завода посторонний." },
  PatrolNoPass = { en = "No pass found. No pass, no entry.", ru = "Пропуск не найден. Нет пропуска — нет входа." },
  CaughtSorry = { en = "All right, all right, I'm going…", ru = "Ладно, ладно, ухожу…" },
  PatrolEscort = { en = "Escorting you back to the road. Have a pleasant day.", ru = "Провожаю вас к дороге. Хорошего дня." },
  PostDenied = { en = "ACCESS DENIED. The gate is closed to visitors.", ru = "ДОСТУП ЗАПРЕЩЁН. Ворота закрыты для посетителей." },
  PostComeBack = { en = "Please come back with a factory pass.", ru = "Пожалуйста, возвращайтесь с пропуском завода." },
  LoadingStandClear = { en = "Loading bay. Please stand clear of the crane.", ru = "Погрузочная площадка. Отойдите от крана." },
  LoadingEscort = { en = "This way out, please.", ru = "Выход здесь, пожалуйста." },

  GateHello = { en = "Good day! Reception is open. The guards, I'm afraid, are not.",
    ru = "Добрый день! Приёмная открыта. А вот охрана, боюсь, нет." },
  GateAskWayIn = { en = "How do I get past the guards?", ru = "Как пройти мимо охраны?" },
  GateAskBreak = { en = "Could the patrol take a break?", ru = "А патрульный может передохнуть?" },
  GateBye = { en = "Goodbye.", ru = "До свидания." },
  GateBlindSpots = { en = "They look straight ahead and hardly hear. Keep low, stay behind them, and keep clear of their lamps.",
    ru = "Они смотрят только вперёд и плохо слышат. Пригнитесь, держитесь у них за спиной и подальше от их фонарей." },
  GateSendsToCharge = { en = "Its battery is low anyway. There: I've sent it to the charger.",
    ru = "У него и так садится батарея. Вот: я отправил его на зарядку." },
  GateChargeWhile = { en = "It will be back on its round in under a minute.", ru = "Меньше чем через минуту он вернётся к обходу." },
  GateGoodbye = { en = "Mind the gate, it sticks.", ru = "Осторожнее с воротами, они заедают." },
}
