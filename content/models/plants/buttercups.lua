local parts = require "_parts"

return parts.flowers(4, 0.28, parts.blossom(palette.yellow, palette.orange))
