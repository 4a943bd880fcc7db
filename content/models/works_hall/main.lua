local furnishing = require "_furnishing"

return furnishing.model(furnishing.main)
