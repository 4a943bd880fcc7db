-- Every choice of the character creator shows on the figure, and the confirmed look is saved.
local shell = require "_shell"

local function wears(path) return visible("Preview/" .. path) end

local function open_creator()
  shell.enter()
  wait_until(function() return visible "CustomizationMenu/Select" and not visible "LoadingMenu" end)
  wait(0.5)
end

start {}
open_creator()
expect(wears "Male/FaceSunny" and wears "Male/HairTousled" and not wears "Female/FaceSunny", "the first look is on show")
screenshot "first-look"

for _ = 1, 3 do tap "CustomizationMenu/Random" end
screenshot "random"
local name = text "Nickname/Input/Text" .. " Ива"
tap "Nickname/Input"
type " Ива"
tap "Nickname/Keep"

restart {}
shell.reach_menu()
shell.choose_language "ru"
open_creator()
expect_equal(text "Nickname/Input/Text", name)
tap "Gender/Female"
tap "Face/Last"
expect_equal(text "Face/Name", "В очках")
tap "Face/Next"
tap "Face/Next"
tap "HairStyle/Choice3"
tap "HairColor/Choice3"
tap "SkinColor/Choice1"
tap "EyesColor/Choice2"
tap "CustomizationMenu/Outfit"
expect(wears "Female/FaceFreckled" and wears "Female/HairBraids" and wears "Female/BodyV1Chest", "the figure follows")
drag({ 300, 600 }, { 200, 600 }, 0.2)
screenshot "chosen-ru"

tap "CustomizationMenu/Select"
wait_until(function() return scene() ~= "CustomizationScene" end, 60)
quit()
local skin = read_json("Game.txt").player.skin
expect_equal(skin.genderType, 1)
expect_equal(skin.faceKey, "FaceFreckled")
expect_equal(skin.hairKey, "HairBraids")
expect_equal(skin.indexColorHair, 3)
expect_equal(skin.indexColorSkin, 1)
expect_equal(skin.indexColorEyes, 2)
