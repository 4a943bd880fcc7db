-- People's clothes, and whatever of them is dyed while the game runs. See kit/figure/tones.lua.
return assets {
  skin = Material { shader = "shaders/figure", properties = { _DetailColor = palette.skin, _Layer1Color = palette.wood_dark } },
  hair = Material { shader = "shaders/figure", properties = { _DetailColor = palette.bark } },
  eyes = Material { shader = "shaders/figure", properties = { _DetailColor = palette.machine } },
}
