-- The opening, "STARTING". It belongs to the character creator's scene: it begins on that scene's
-- "Backdrop", and takes the new figure, "Preview", into the bunker.
local film = require "cutscenes/_film"
local shelter = require "_shelter"
local wasteland = require "_wasteland"

local SHOT = 4.5 -- Seconds.

-- The camera goes `from` one place `to` another, each { x, y, z, pitch, yaw }.
local shots = {
  { caption = "OpeningGreen", from = { 4.6, 1.4, -9.4, 5, -20 }, to = { 2.6, 2.9, -13, 8, -5 } },
  { caption = "OpeningSmoke", from = { -1, 2.2, -12, 1, 0 }, to = { 0.6, 2.9, -9.5, 0, 3 } },
  { caption = "OpeningWake", from = { 2.2, 2.3, -3.6, 9, -62 }, to = { 0.6, 1.6, -2.6, 4, -66 } },
  { caption = "OpeningMachine", from = { 1.4, 1.6, 10.4, -9, -7 }, to = { 0, 2.2, 11.2, -8, 0 } },
}

local function start_of(shot) return (shot - 1) * SHOT end

local function shown(name, first, last)
  local keys = { { time = start_of(first), active = true }, last and { time = start_of(last + 1), active = false } }
  return ActivationTrack { target = ref(name), keys = keys }
end

local camera_keys, lid_keys, captions, caption_tracks = film.shots(shots, SHOT)

return node "Opening" {
  node "OpeningCamera" { tag = "MainCamera", Camera { fieldOfView = 46, nearClip = 0.5 }, PostEffect { material = "materials/grade" } },
  ui.screen "Frame" { order = 20, active = false, film.bar("UpperLid", "top_edge"), film.bar("LowerLid", "bottom_edge"), captions },
  wasteland,
  shelter,
  SoundSource {},
  Timeline {
    tracks = {
      TransformTrack { target = ref "OpeningCamera", keys = camera_keys },
      TransformTrack { target = ref "UpperLid", keys = lid_keys },
      TransformTrack { target = ref "LowerLid", keys = lid_keys },
      shown("Backdrop", 1, 1), shown("Wasteland", 2, 2), shown("Shelter", 3), shown("Shelter/Clock", 4),
      ActivationTrack { target = ref "Preview", keys = { { time = start_of(2), active = false }, { time = start_of(3), active = true } } },
      TransformTrack { target = ref "Preview",
        keys = { { time = 0 }, { time = start_of(3), position = { -3.2, 0, -1.7 }, rotation = { 0, 95, 0 } } },
      },
      SoundTrack { target = ref ".",
        keys = { { time = start_of(2), sound = "sounds/dead_wind" }, { time = start_of(4), sound = "sounds/power_up" } },
      },
      ActionTrack { keys = { { time = start_of(4) + 0.1, action = call("Shelter/Clock", "StartCountdown") } } },
      table.unpack(caption_tracks),
    },
  },
  Cutscene { key = "STARTING", playableDirector = ref ".", cutsceneCamera = ref "OpeningCamera",
    onStart = {
      call("CustomizationMenu", "SetActive", false),
      call("Backdrop/Camera", "SetActive", false),
      call("Frame", "SetActive", true),
    },
  },
}
