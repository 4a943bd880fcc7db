return require "_bed" ("LargeGardenBed", { kind = "objects/large_garden_bed", model = "models/garden/large_bed", plots = { 4, 2 } })
