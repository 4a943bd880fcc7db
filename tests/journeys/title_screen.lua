-- The game opens on its title screen, draws it, and comes back to it after a restart.

start {}
expect_equal(scene(), "MainMenuScene")
wait(2)
screenshot "title"

refocus()
restart { after = 60 }
expect_equal(scene(), "MainMenuScene")
