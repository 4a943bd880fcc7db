-- A small screen, and the picture that a camera draws for it.
return assets {
  picture = Texture { settings = { size = { 160, 120 } } },
  screen = Material { shader = "shaders/unlit", properties = { _MainTex = "materials/monitor/picture" } },
}
