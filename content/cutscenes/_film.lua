-- A short film that closes a chapter, shot over the location that it plays in, as the opening is:
-- a few shots, each a camera move under a caption, with black bars that close like eyelids over
-- each cut, and a sound or two. The location's people are seen where they stand.
--
--   film.chapter "HarvestFilm" { key = "HARVEST", length = 4,
--     shots = { { caption = "HarvestTaste", from = film.look(eye, at), to = film.look(eye2, at) } },
--     sounds = { { shot = 1, sound = "sounds/chapter_close" } },
--   }
--
-- `length` is each shot's in seconds. The quest data names the film by its `key`. Its nodes' names
-- begin with the film's own, so that two films can share a scene.
local film = {}

local BLINK = 0.45 -- Seconds.
local LID, SHUT = 130, 4.3 -- The height of a black bar, and the scale at which the two meet.

--- A camera place { x, y, z, pitch, yaw } at `eye`, looking at `at`; both are { x, y, z }.
function film.look(eye, at)
  local dx, dy, dz = at[1] - eye[1], at[2] - eye[2], at[3] - eye[3]
  local yaw = math.deg(math.atan(dx, dz))
  local pitch = math.deg(math.atan(-dy, math.sqrt(dx * dx + dz * dz)))
  return { eye[1], eye[2], eye[3], pitch, yaw }
end

--- A point { x, y, z } `distance` away from a spot { x, z } toward the yaw `bearing`, `height` above
--- `ground`. People are shot from a little above, so that neither of two who talk hides the other.
function film.around(spot, bearing, distance, height, ground)
  local turn = math.rad(bearing)
  return { spot[1] + distance * math.sin(turn), (ground or 0) + height, spot[2] + distance * math.cos(turn) }
end

local function pose(time, place)
  return { time = time, position = { place[1], place[2], place[3] }, rotation = { place[4], place[5], 0 }, isEased = false }
end

local function lid(time, scale) return { time = time, scale = { 1, scale, 1 } } end

--- Shots of `length` seconds each, one after another, each { caption, from, to }: the camera's keys,
--- the lids' keys, the captions (hidden), and the tracks that show each caption during its shot.
function film.shots(shots, length)
  local camera_keys, lid_keys, captions, caption_tracks = {}, {}, {}, {}
  for index, shot in ipairs(shots) do
    local first, last = (index - 1) * length, index * length
    table.insert(camera_keys, pose(first, shot.from))
    table.insert(camera_keys, pose(last, shot.to))
    -- The bars close like eyelids over each cut.
    for _, key in ipairs { lid(first, SHUT), lid(first + BLINK, 1), lid(last - BLINK, 1), lid(last - 0.05, SHUT) } do
      table.insert(lid_keys, key)
    end
    captions[index] = ui.label(shot.caption) {
      at = "bottom_edge", height = LID, margin = { 40, 0 }, text = ui.key(shot.caption), font_size = 42, color = "cream", active = false,
    }
    caption_tracks[index] = ActivationTrack { target = ref(shot.caption),
      keys = { { time = first, active = true }, { time = last, active = false } } }
  end
  return camera_keys, lid_keys, captions, caption_tracks
end

--- One of the black bars, at "top_edge" or "bottom_edge".
function film.bar(name, at) return ui.picture(name) { at = at, height = LID, color = "#0E0B09" } end

function film.chapter(name)
  return function(given)
    local length = given.length or 4
    local function start_of(shot) return (shot - 1) * length end
    local camera, frame = name .. "Camera", name .. "Frame"
    local upper, lower = name .. "UpperLid", name .. "LowerLid"

    local camera_keys, lid_keys, captions, tracks = film.shots(given.shots, length)
    table.insert(tracks, TransformTrack { target = ref(camera), keys = camera_keys })
    table.insert(tracks, TransformTrack { target = ref(upper), keys = lid_keys })
    table.insert(tracks, TransformTrack { target = ref(lower), keys = lid_keys })
    if given.sounds then
      local keys = {}
      for _, cue in ipairs(given.sounds) do
        table.insert(keys, { time = start_of(cue.shot) + (cue.after or 0), sound = cue.sound })
      end
      table.insert(tracks, SoundTrack { target = ref ".", keys = keys })
    end

    return node(name) {
      node(camera) { Camera { fieldOfView = given.field_of_view or 46, nearClip = 0.3 } },
      ui.screen(frame) { order = 20, active = false, film.bar(upper, "top_edge"), film.bar(lower, "bottom_edge"), captions },
      SoundSource {},
      Timeline { tracks = tracks },
      Cutscene { key = given.key, playableDirector = ref ".", cutsceneCamera = ref(camera),
        onStart = { call(frame, "SetActive", true) },
        onFinish = { call(frame, "SetActive", false) },
      },
    }
  end
end

return film
