--- Makes a word that is the word `base` with more parts. `parts(take, options)` gives them;
--- `take "key"` reads an option that `base` is not to see.
return function(base, defaults, parts)
  return function(name)
    return function(given)
      local options, own = {}, {}
      for key, value in pairs(defaults) do options[key] = value end
      for key, value in pairs(given) do (type(key) == "number" and own or options)[key] = value end

      local function take(key)
        local value = options[key]
        options[key] = nil
        return value
      end
      options[1], options[2] = parts(take, options), own
      return base(name)(options)
    end
  end
end
