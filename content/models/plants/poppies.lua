local parts = require "_parts"

return parts.flowers(4, 0.42, parts.blossom(palette.red, palette.black))
