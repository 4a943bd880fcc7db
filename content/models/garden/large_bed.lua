return require("_parts").bed(4, 2)
