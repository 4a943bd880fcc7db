return shape.model { require("_parts").chest { color = palette.wood, bands = palette.machine } }
