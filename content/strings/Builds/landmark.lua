return { Landmark = { en = "Landmark", ru = "Ориентир" } }
