return require "_wardrobe" ("Female", "female")
