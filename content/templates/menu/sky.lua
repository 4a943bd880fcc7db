-- The menu looks only a little way above the horizon, so its sky has more low clouds than the game's.
return assets {
  clouds = Sky {
    zenith = "#2F8DE4", middle = "#7CC6F4", horizon = "#DDF1FA", seed = 5, size = 768,
    clouds = { count = 56, size = 0.58, color = "#FFFFFF", shade = "#CFE2F6" },
  },
  material = Material { shader = "shaders/sky", properties = { _ClearTex1 = "templates/menu/sky/clouds" } },
}
