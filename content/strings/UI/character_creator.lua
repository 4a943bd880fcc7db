return {
  CreatorTitle = { en = "Who are you?", ru = "Кто вы?" },
  CreatorMale = { en = "Boy", ru = "Парень" },
  CreatorFemale = { en = "Girl", ru = "Девушка" },
  CreatorFace = { en = "Face", ru = "Лицо" },
  CreatorHair = { en = "Hair", ru = "Волосы" },
  CreatorSkin = { en = "Skin", ru = "Кожа" },
  CreatorEyes = { en = "Eyes", ru = "Глаза" },
  CreatorName = { en = "Your name", ru = "Ваше имя" },
  CreatorRandom = { en = "Surprise me", ru = "Наугад" },
  CreatorSelect = { en = "That's me!", ru = "Это я!" },

  FaceSunny = { en = "Sunny", ru = "Весёлое" },
  FaceFreckled = { en = "Freckled", ru = "В веснушках" },
  FaceDaring = { en = "Daring", ru = "Дерзкое" },
  FaceBookish = { en = "Bookish", ru = "В очках" },

  HairTousled = { en = "Tousled", ru = "Вихры" },
  HairBob = { en = "Bob", ru = "Каре" },
  HairPonytail = { en = "Ponytail", ru = "Хвост" },
  HairBraids = { en = "Braids", ru = "Косички" },
  HairCurls = { en = "Curls", ru = "Кудри" },
  HairTopknot = { en = "Topknot", ru = "Пучок" },
}
