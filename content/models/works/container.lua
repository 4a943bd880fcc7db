-- A teal shipping box, 2.4 wide, 2.6 high and 6 long, with its doors at +Z.
return require("models/works/_parts").container(palette.machine)
