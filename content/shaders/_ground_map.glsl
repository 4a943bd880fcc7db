// The maps that lie over the bounds of a location's ground. In those painted from stamps, red is the
// grass's height and green the land's cleanness: a missing map reads as white, and so as clean.

uniform vec3 _Center;
uniform vec3 _Size;

vec2 toMap(vec2 world) { return (world - _Center.xz) / max(_Size.xz, 1e-3) + 0.5; }
vec2 fromMap(vec2 uv) { return _Center.xz + (uv - 0.5) * _Size.xz; }

// Beyond the map, its edge holds.
vec4 readMap(sampler2D map, vec2 world) {
  vec2 margin = 0.5 / vec2(textureSize(map, 0));
  return textureLod(map, clamp(toMap(world), margin, 1.0 - margin), 0.0);
}
