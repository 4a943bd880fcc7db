return require "_wardrobe" ("Male", "male")
