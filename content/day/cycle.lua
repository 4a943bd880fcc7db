local parts = {}
for i, key in ipairs(day.PARTS) do parts[i] = "day/parts/" .. key:lower() end

return DayData { partDatas = parts }
