-- A piece of a pipe board, of one cell of 1 by 1 that the station scales to its own. It turns about
-- its Z axis, toward which it faces, and opens at the middles of the sides that `exits` lists.
--- `kind` is the component's type, `pipeType` its piece type and `text` a counter on its face.
return function(name, kind, pipeType, exits, text)
  local contacts, joints = {}, {}
  for index, exit in ipairs(exits) do
    contacts[index] = ref("Contact" .. index)
    joints[index] = node("Contact" .. index) { position = { exit[1] * 0.48, exit[2] * 0.48, -0.12 } }
  end
  return node(name) {
    kind {
      pipeType = pipeType, exits = exits, contacts = contacts, fxConnect = "templates/effects/pipe_splash",
      defoultMaterail = "materials/pipe_dry", waterMaterail = "materials/pipe_water",
      renderers = { ref "Water" }, rotateDuration = 0.25,
      text = text and ref "Counter/Text" or nil, counter = text and ref "Counter" or nil,
    },
    model("models/puzzles/pipes/" .. name) { inside "Water" { MeshRenderer { materials = { "materials/pipe_dry" } } } },
    -- What a tap lands on. It moves, so it is no scenery for the paths.
    BoxCollider { size = { 0.98, 0.98, 0.5 } }, Body { isKinematic = true },
    joints,
    text and ui.world_canvas "Counter" { active = false, position = { text[1], text[2], -0.33 }, size = { 64, 30 },
      Picture { sprite = "ui/frames/rounded", color = "#1E2A22E0" },
      ui.label "Text" { at = "fill", text = "", font = "Bold", font_size = 24, color = "#FFE9B8", wrap = false },
    } or false,
  }
end
