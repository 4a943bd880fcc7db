return require "_bed" ("GardenBed", { kind = "objects/garden_bed", model = "models/garden/bed", plots = { 2, 2 } })
