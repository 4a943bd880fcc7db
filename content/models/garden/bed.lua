return require("_parts").bed(2, 2)
