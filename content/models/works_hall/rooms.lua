local furnishing = require "_furnishing"

return shape.furnished(furnishing.rooms)
