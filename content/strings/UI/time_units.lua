-- Written right after a number: "1h 5m".
return {
  d = { en = "d", ru = "д" },
  h = { en = "h", ru = "ч" },
  m = { en = "m", ru = "м" },
  s = { en = "s", ru = "с" },
}
