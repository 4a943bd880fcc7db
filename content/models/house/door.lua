return shape.model { occlusion = 0.4, shadows = false, require("models/buildings/_parts").door {} }
