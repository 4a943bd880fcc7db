-- Sets up the words that every content file can use, then runs the file at `path`.
local host, path = ...

-- The same result in every run

local getinfo, load = debug.getinfo, load
io, os, debug, package, dofile, loadfile = nil

local seed = 0
for _, byte in ipairs { path:byte(1, -1) } do seed = seed * 31 + byte end
math.randomseed(seed)

local function key_order(a, b)
  if type(a) ~= type(b) then return type(a) < type(b) end
  return (type(a) == "number" or type(a) == "string") and a < b
end

--- Goes through the numbers and then the names, each in order.
function pairs(source)
  local keys, position = {}, 0
  for key in next, source do keys[#keys + 1] = key end
  table.sort(keys, key_order)
  return function()
    repeat position = position + 1 until keys[position] == nil or source[keys[position]] ~= nil
    return keys[position], source[keys[position]]
  end
end

local function copy(source)
  local result = {}
  for key, value in next, source do result[key] = value end
  return result
end

-- Modules, kits and types

local function run(file, text)
  local chunk, mistake = load(text, "@content/" .. file, "t")
  if not chunk then error(mistake, 0) end
  return chunk()
end

local modules = {}
local LOADING = {}

--- Runs a file once. Gives nothing when there is no such file.
local function module(file)
  if modules[file] == LOADING then error("content/" .. file .. " needs itself", 0) end
  if modules[file] == nil then
    local text = host.source(file)
    if not text then return nil end
    modules[file] = LOADING
    modules[file] = run(file, text) or true
  end
  return modules[file]
end

--- `require "kit/ui/buttons"`, or `require "_shared"` for a file beside the calling one.
function require(name)
  local file = name:gsub("%.", "/") .. ".lua"
  local folder = getinfo(2, "S").source:match("^@content/(.*/)") or path:match(".*/")
  return folder and module(folder .. file) or module(file)
    or error("there is no file content/" .. file, 2)
end

local function constructor(name)
  return function(fields)
    if fields ~= nil and type(fields) ~= "table" then error(name .. " takes a table of fields", 2) end
    local object = copy(fields or {})
    object["$type"] = name
    return object
  end
end

local function look_up(name)
  local kit = module("kit/" .. name .. ".lua")
  if kit then return kit end
  local meaning = host.meaning(name)
  if meaning == "type" then return constructor(name) end
  if meaning == "function" then return function(...) return host.call(name, ...) end end
end

setmetatable(_G, {
  __index = function(globals, name)
    globals[name] = look_up(name) or error('there is no type, kit or variable "' .. name .. '"', 2)
    return globals[name]
  end,
})

-- Nodes

local Node = {}

function is_node(value)
  return type(value) == "table" and type(value.name) == "string" and not value["$type"]
end

--- A copy of a node's plain table that can be called to amend it.
function as_node(plain)
  local result = copy(plain)
  result.components = copy(plain.components or {})
  result.children = copy(plain.children or {})
  return setmetatable(result, Node)
end

--- Among a node's parts, amends the nodes below it that `where` names, as in "Window/Title".
function inside(where)
  return function(parts) return { ["$inside"] = where, parts = parts } end
end

--- `parent` with `parts` applied to each node below it that matches `names` from `first` on.
local function amend_below(parent, names, first, parts)
  local result, found = as_node(parent), false
  for index, child in ipairs(result.children) do
    local matches, amended = child.name == names[first], nil
    if matches and first == #names then
      amended = as_node(child)(parts)
    else
      amended = amend_below(child, names, matches and first + 1 or first, parts)
    end
    if amended then result.children[index], found = amended, true end
  end
  return found and result or nil
end

local function amend_inside(target, where, parts)
  local names = {}
  for name in where:gmatch("[^/]+") do names[#names + 1] = name end
  local amended = amend_below(target, names, 1, parts)
  if not amended then error(('%s has no node "%s" inside'):format(target.name, where), 0) end
  target.children = amended.children
end

--- A component of a type that the node had before only changes the fields that it gives.
local function add_component(target, component, inherited)
  for index = 1, inherited do
    if target.components[index]["$type"] == component["$type"] then
      local merged = copy(target.components[index])
      for field, value in next, component do merged[field] = value end
      target.components[index] = merged
      return
    end
  end
  table.insert(target.components, component)
end

local function add_parts(target, parts, inherited)
  for key, part in pairs(parts) do
    if type(key) == "string" then
      target[key] = part
    elseif type(part) ~= "table" then
      if part then error(("%s: a %s is no component or node"):format(target.name, type(part)), 0) end
    elseif part["$type"] then
      add_component(target, part, inherited)
    elseif part["$inside"] then
      amend_inside(target, part["$inside"], part.parts)
    elseif is_node(part) then
      table.insert(target.children, part)
    else
      add_parts(target, part, inherited)
    end
  end
end

function Node:__call(parts)
  local result = as_node(self)
  add_parts(result, parts, #result.components)
  return result
end

--- `node "Lamp" { position = { 0, 1, 0 }, Lantern {}, node "Flame" {} }`.
function node(name)
  if type(name) ~= "string" then error("a node needs a name", 2) end
  return as_node { name = name }
end

--- The nodes of a template, to include and amend: `use "templates/lamp" { name = "Porch" }`.
function use(name)
  local template = read(name)
  if not is_node(template) then error('"' .. name .. '" is not a template', 2) end
  return as_node(template)
end

--- A node nearby, or the component on it that the field wants. "." is the node itself.
function ref(where) return { ["$ref"] = where } end

--- An entry for a signal: `onClick = { call("Menu", "Buy", 5) }`.
function call(where, action, argument)
  return { target = type(where) == "string" and ref(where) or where, action = action, argument = argument }
end

--- Several assets from one file, each named "<file>/<key>". `shared` is plain data for the files that
--- `require` this one, as `require("items").shared`, and is not compiled.
function assets(named, shared) return { ["$assets"] = named, shared = shared } end

-- The file itself

--- Puts the line of the file in front of a mistake that a kit has met.
local function with_line(mistake)
  local place = "content/" .. path
  mistake = tostring(mistake)
  if mistake:sub(1, #place) == place then return mistake end
  for level = 2, math.maxinteger do
    local frame = getinfo(level, "Sl")
    if not frame then return mistake end
    if frame.source == "@" .. place then return ("%s:%d: %s"):format(place, frame.currentline, mistake) end
  end
end

local succeeded, result = xpcall(run, with_line, path, host.source(path))
if not succeeded then error(result, 0) end
return result
