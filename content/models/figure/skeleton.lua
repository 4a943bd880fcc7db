-- The bare joints of a person, and every clip.

local actions = require "kit/figure/actions"
local gaits = require "kit/figure/gaits"
local pose = require "kit/figure/pose"
local skeleton = require "kit/figure/skeleton"

return shape.model {
  skeleton.wearing { Head = shape.joint "Eyes" {} },
  clips = pose.with(gaits.clips(), actions()),
}
