-- A shipping box gone to rust, as the teal one.
return require("models/works/_parts").container(palette.rust)
