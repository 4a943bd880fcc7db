return node "GameplayScreen" {}
