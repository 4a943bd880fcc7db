-- `model "models/trees/oak" { position = { 3, 0, 5 } }`: the nodes and renderers that show a model.
-- It takes all that `node` does, and is named after the model's file ("Oak") unless given a `name`.

return function(name) return use(name .. "/nodes") end
