-- Every folder of locations/ is a location, listed by its id.
local locations = {}
for _, folder in ipairs(folders_in "locations") do locations[#locations + 1] = folder .. "/location" end
table.sort(locations, function(a, b) return read(a).locationID < read(b).locationID end)

return node "LocationManager" {
  LocationManager {
    dontDestroyOnLoad = true,
    allLocation = locations,
    startLocation = "locations/bunker/location",
  },
}
