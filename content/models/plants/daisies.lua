local parts = require "_parts"

return parts.flowers(4, 0.32, parts.blossom(palette.white, palette.yellow))
