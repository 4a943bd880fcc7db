-- The two storages of the Works' line, the sludge tank and the slag skip. They face -Z, where the
-- camera of their screen stands.

local function storage(name, kind, look, solid)
  local middle = { 0, solid[2] / 2, 0 }
  return node(name) {
    FactoryStorageObject { data = "objects/factory/" .. kind, objectKey = "STATIC_SCENE", randiusView = 2.2,
      randiusViewIsInteract = true, uiBarOffset = 2.8,
      zoneData = "locations/works_yard/zones/riverside", pollutionZoneLocation = "locations/works_yard/location" },
    model("models/factory/" .. look) { name = "Look", rotation = { 0, 180, 0 } },
    node "Solid" { BoxCollider { size = solid, center = middle }, NavObstacle { shape = "Box", size = solid, center = middle } },
  }
end

return assets {
  sludge_tank = storage("SludgeTank", "sludge_tank", "sludge_tank", { 1.7, 2.4, 1.7 }),
  slag_skip = storage("SlagSkip", "slag_skip", "slag_skip", { 1.9, 1.3, 1.4 }),
}
