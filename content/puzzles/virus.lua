-- The kinds of cell on the virus boards of the Works, and the boards themselves. Each game draws a
-- new board from these: the node in the last third, and the rest scattered.
local icons = "icons/virus/"

local function kind(constructor, key, icon, fields)
  fields.nameKey, fields.deskKey, fields.icon = key, key .. "Desc", icons .. icon
  if fields.iconOnInventory == true then fields.iconOnInventory = fields.icon end
  return constructor(fields)
end

local kinds = {
  node = kind(CentralNodeData, "VirusNode", "node", { health = 80, attack = 20 }),
  firewall = kind(FirewallData, "VirusFirewall", "firewall", { health = 40, attack = 20 }),
  recovery = kind(DataRecoveryProgramData, "VirusRecovery", "recovery", { health = 50, attack = 15, changeHP = 5 }),
  encryption = kind(EncryptionProgramData, "VirusEncryption", "encryption", { health = 40, attack = 15, changeHP = 2 }),
  decoder = kind(DecoderData, "VirusDecoder", "decoder", { changeAttack = 20 }),
  self_healing = kind(SelfHealingModuleData, "VirusSelfHealing", "self_healing", { changeHP = 10, count = 3 }),
  blade = kind(IncreaseAttackItem, "VirusBlade", "blade", { changeAttack = 25, iconOnInventory = true }),
  surge = kind(IncreaseAttackOnPercentItem, "VirusSurge", "surge", { changeAttack = 50, iconOnInventory = true }),
  patch = kind(RecoveryHPItem, "VirusPatch", "patch", { changeHP = 15, count = 3, iconOnInventory = true }),
}

local here = "puzzles/virus/"
local function some(name, least, most) return { minCount = least, maxCount = most + 1, data = here .. name } end

kinds.hall_board = VirusPuzzleData {
  virusHP = 100, virusAttack = 30, widthGrid = 7, heightGrid = 5, centralNodeData = here .. "node",
  minEnemyCount = 6, maxEnemyCount = 10,
  enemyObjects = {
    { percent = 50, data = here .. "firewall" },
    { percent = 30, data = here .. "recovery" },
    { percent = 20, data = here .. "encryption" },
  },
  frendlyObjects = { some("decoder", 1, 2), some("self_healing", 1, 2) },
  items = { some("blade", 1, 1), some("surge", 0, 1), some("patch", 1, 1) },
}

return assets(kinds)
