return require "_body" "templates/figures/female"
