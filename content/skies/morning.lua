return require "_sky" {
  zenith = "#6AA4E4", middle = "#B8D0F0", horizon = "#FCDCC8",
  clouds = { color = "#FFF4E6", shade = "#ECC4CC" },
}
