-- Words for screens that show items. They are used as those of kit/ui.lua are, and take their options.
-- Each carries its component, so a menu's field only has to `ref` the word's name.
--
--   cell            CellView; only_click         equipment       EquipmentCellView; hint = a sprite
--   fuel            FuelView                     resource        RecourceView; framed
--   tab             SubButtonView, as `ui.tab`   upgrade_button  UpgradeButton
--   location        LocationView
--   recipe          RecipeView, a card to tap; inputs = how many it can show (3), description
--   grid            A well of cells that scrolls, with the hidden original [Cell]; columns, rows, cell
--   buy_row         The offer of more cells [BuyCells, BuyIcon, BuyPrice]
--   find_button     Sends the player to find what is missing
--
-- These go last in the screen itself, to lie on top of its window. They start hidden.
--
--   description     DescriptionItemView          give            GiveItemView
--   picker          SelectItemPanel [Cell1..., HowMany/Plus, Minus, Slider, Add; ClosePicker]
--
-- A word that a menu copies gets `active = false`. Its copies are numbered: Cell1, Cell2...
local cells = require "kit/cells/slots"
require "kit/cells/costs"
require "kit/cells/popups"
return cells
