-- A figure that owns every face, hair style and outfit, and shows the first of each.

local PIECES = "models/figure/pieces/"

local OUTFITS = { { key = "BodyDefoult", name = "traveller" }, { key = "BodyV1", name = "overalls" } }

--- Nodes for the head, and the list that tells the controller of them.
local function head_pieces(kind, styles)
  local nodes, views = {}, {}
  for i, style in ipairs(styles) do
    local key = kind .. style
    nodes[i] = model(PIECES .. key) { name = key, active = i == 1 }
    views[i] = { scinKey = key, renderer = ref(key) }
  end
  return nodes, views
end

--- Calls `visit` for each joint of a model that has a mesh, the hips first.
local function each_mesh(joint, visit)
  if joint.components and #joint.components > 0 then visit(joint) end
  for _, child in ipairs(joint.children or {}) do each_mesh(child, visit) end
end

--- The same for the outfits, whose meshes move from their own joints to those of the figure.
local function outfit_pieces(build)
  local amendments, views = {}, {}
  for i, outfit in ipairs(OUTFITS) do
    local limbs = {}
    each_mesh(model(PIECES .. build .. "_" .. outfit.name), function(joint)
      local name = outfit.key .. joint.name
      table.insert(amendments, inside(joint.name) { node(name) { active = i == 1, joint.components } })
      table.insert(limbs, ref(name))
    end)
    views[i] = { scinKey = outfit.key, renderer = table.remove(limbs, 1), additiveGo = limbs }
  end
  return amendments, views
end

return function(name, build)
  local faces, face_views = head_pieces("Face", figure.faces)
  local hair, hair_views = head_pieces("Hair", figure.hair_styles)
  local outfits, outfit_views = outfit_pieces(build)
  local eyes = model(PIECES .. build .. "_eyes").children[1]

  return model "models/figure/skeleton" { name = name,
    Animator { graph = "figure/graph" },
    CustomizationController { faceScins = face_views, hairScins = hair_views, bodyScins = outfit_views, eyes = { ref "Eyes" } },
    outfits,
    inside "Head" { faces, hair },
    inside "Eyes" { position = eyes.position, eyes.components },
    -- A tool's handle runs along its Y axis, and it strikes towards Z.
    inside "RightHand" { node "Grip" { rotation = { 90, 0, 0 } } },
  }
end
