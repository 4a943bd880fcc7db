-- The letters that bring the prizes of the week's contest, one for each of the first ten places.
local EN = { "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth" }
local RU = { "первое", "второе", "третье", "четвёртое", "пятое", "шестое", "седьмое", "восьмое", "девятое", "десятое" }

local letters = {}
for place = 1, #EN do
  letters["PRESENTS_COMPETITION_" .. place] = {
    en = ("Congratulations! You took %s place in the week's contest. Thank you for caring for the land, and enjoy your prizes."):format(EN[place]),
    ru = ("Поздравляем! Вы заняли %s место в состязании недели. Спасибо, что бережёте землю, и примите ваши призы."):format(RU[place]),
  }
end
return letters
