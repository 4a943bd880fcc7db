-- What all terrains share. The build bakes a copy for each, with its mesh and its maps.
return TerrainData {
  bakeHeightShader = "shaders/grass/bake_heights",
  smoothTextureShader = "shaders/grass/smooth",
  textureScale = 2, factorSizeTexture = 2,
  countCalculateSmooth = 1, smoothPerPixel = 1,
  clearColor = "#FFFFFF", dirtColor = "#DDD2BE",
}
