-- The pickers that a slot opens on the bag's stacks that fit it: the fuel picker of a station or a
-- cleaner, and the item picker of a bed. Each stack asks how many of it go in.
local picker = {}

--- In the open picker `name` ("FuelPicker" or "ItemPicker"), whose how-many popup is `popup`, puts
--- in at most `most` of the bag's stack whose shown name is `item`, and closes the picker. Says
--- whether the bag held it.
function picker.put(name, popup, item, most)
  local put = false
  for index = 1, 8 do
    local cell = name .. "/Cell" .. index
    if put or not visible(cell) then break end
    tap(cell)
    wait_until(popup .. "/ItemName", 2)
    wait(0.3)
    if text(popup .. "/ItemName") == item then
      -- It offers all that the bag holds, as "x3".
      for _ = 1, 25 do
        if tonumber(text(popup .. "/Amount"):match "%d+") <= most then break end
        tap(popup .. "/Minus")
        wait(0.1)
      end
      tap(popup .. "/Add")
      put = true
    else
      tap(popup .. "/ClosePopup")
    end
    wait(0.5)
  end
  if visible(name .. "/ClosePicker") then tap(name .. "/ClosePicker") end
  wait(0.3)
  return put
end

return picker
