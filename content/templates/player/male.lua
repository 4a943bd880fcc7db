return require "_body" "templates/figures/male"
