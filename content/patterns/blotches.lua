-- The order in which a surface dissolves: the lightest first.
return require "_waves" (1, function(height) return 0.5 + 0.5 * height end)
