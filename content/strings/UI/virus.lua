-- The virus terminals of the Works, their board and its tutorial.
return {
  -- The terminal
  VirusTerminalTitle = { en = "Works terminal", ru = "Терминал завода" },
  VirusTerminalText = {
    en = "The old control system still runs the hall. Slip a virus into it to take it over.",
    ru = "Старая система управления всё ещё ведает цехом. Запустите в неё вирус, чтобы перехватить её.",
  },
  VirusHack = { en = "Hack", ru = "Взломать" },
  VirusCameras = { en = "Cameras", ru = "Камеры" },
  VirusLeave = { en = "Leave", ru = "Уйти" },
  VirusHackingTitle = { en = "Breaking in…", ru = "Идёт взлом…" },
  VirusHackingText = { en = "The virus is finding its way past the guards.", ru = "Вирус пробирается мимо защиты." },
  VirusLostTitle = { en = "The virus was caught", ru = "Вирус пойман" },
  VirusLostText = {
    en = "The system's defences wore it down. Each try builds a new network: try again.",
    ru = "Защита системы измотала его. Каждая попытка строит новую сеть: попробуйте ещё раз.",
  },
  VirusLostButton = { en = "Back", ru = "Назад" },
  VirusWonTitle = { en = "Access granted", ru = "Доступ получен" },
  VirusWonText = { en = "The central node has fallen. The terminal is yours.", ru = "Центральный узел пал. Терминал ваш." },
  VirusWonButton = { en = "Done", ru = "Готово" },
  VirusCamerasTitle = { en = "Security cameras", ru = "Камеры наблюдения" },

  -- The board
  VirusHP = { en = "HP", ru = "Здоровье" },
  VirusAttack = { en = "Attack", ru = "Атака" },
  VirusItems = { en = "Items", ru = "Предметы" },
  VirusUse = { en = "Use", ru = "Применить" },
  UseItemVirusPuzzle = { en = "Use {0} now?", ru = "Применить «{0}» сейчас?" },

  -- The tutorial
  VirusPuzzleTitle = { en = "Your virus", ru = "Ваш вирус" },
  VirusPuzzleDesc = {
    en = "These are its HP and its attack. Tap an open cell to attack it: what survives strikes back. A cell without HP is taken and opens the cells beside it. Take the central node to win.",
    ru = "Это его здоровье и атака. Нажмите на открытую ячейку, чтобы атаковать: уцелевший враг бьёт в ответ. Ячейка без здоровья захвачена и открывает соседние. Захватите центральный узел, чтобы победить.",
  },
  VirusPuzzleItemsTitle = { en = "Items", ru = "Предметы" },
  VirusPuzzleItemsDesc = {
    en = "What you take waits here. Tap an item to use it whenever you like: it costs no turn.",
    ru = "Взятое хранится здесь. Нажмите на предмет, чтобы применить его когда угодно: ход на это не тратится.",
  },
  VirusOk = { en = "Got it", ru = "Понятно" },

  -- The kinds of cell
  VirusNode = { en = "Central node", ru = "Центральный узел" },
  VirusNodeDesc = {
    en = "The heart of the network. Take it, and the system is yours, whatever still stands.",
    ru = "Сердце сети. Захватите его, и система ваша, что бы ещё ни осталось.",
  },
  VirusFirewall = { en = "Firewall", ru = "Брандмауэр" },
  VirusFirewallDesc = {
    en = "It locks the cells around it until it falls. Bring it down to open the way.",
    ru = "Запирает соседние ячейки, пока не падёт. Сломайте его, чтобы открыть путь.",
  },
  VirusRecovery = { en = "Recovery program", ru = "Программа восстановления" },
  VirusRecoveryDesc = {
    en = "Each turn it mends every other open enemy, up to its full HP. Deal with it first.",
    ru = "Каждый ход лечит всех остальных открытых врагов, до полного здоровья. Разберитесь с ней первой.",
  },
  VirusEncryption = { en = "Encryption program", ru = "Программа шифрования" },
  VirusEncryptionDesc = {
    en = "Each turn it adds HP to every other open enemy, even past their limit.",
    ru = "Каждый ход добавляет здоровья всем остальным открытым врагам, даже сверх предела.",
  },
  VirusDecoder = { en = "Decoder", ru = "Дешифратор" },
  VirusDecoderDesc = {
    en = "Take it for free: your next attack hits harder.",
    ru = "Берётся даром: следующая атака будет сильнее.",
  },
  VirusSelfHealing = { en = "Self-repair module", ru = "Модуль самовосстановления" },
  VirusSelfHealingDesc = {
    en = "Take it for free: your virus heals at the start of the next few turns.",
    ru = "Берётся даром: вирус лечится в начале нескольких следующих ходов.",
  },
  VirusBlade = { en = "Exploit", ru = "Эксплойт" },
  VirusBladeDesc = {
    en = "An item: adds to the strength of your next attack.",
    ru = "Предмет: прибавляет силы следующей атаке.",
  },
  VirusSurge = { en = "Overclock", ru = "Разгон" },
  VirusSurgeDesc = {
    en = "An item: your next attack is half as strong again.",
    ru = "Предмет: следующая атака в полтора раза сильнее.",
  },
  VirusPatch = { en = "Patch", ru = "Заплатка" },
  VirusPatchDesc = {
    en = "An item: heals your virus at the start of each of the next three turns.",
    ru = "Предмет: лечит вирус в начале каждого из трёх следующих ходов.",
  },
}
