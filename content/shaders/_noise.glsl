// Variety that stays put.

// Three numbers in [0, 1) that depend only on three whole ones.
vec3 randomAt(ivec3 seed) {
  uvec3 bits = uvec3(seed) * 1664525u + 1013904223u;
  bits += bits.yzx * bits.zxy;
  bits ^= bits >> 16u;
  bits += bits.yzx * bits.zxy;
  bits ^= bits >> 16u;
  return vec3(bits & 0xFFFFu) / 65536.0;
}

// Rounded patches about a unit apart, from 0 to 1.
float patchesAt(vec2 point) {
  vec2 bent = point * 3.1 + 1.3 * sin(point.yx * vec2(1.9, 2.3) + vec2(0.7, 2.1));
  return 0.5 + 0.25 * (sin(bent.x + 0.4 * bent.y) + sin(bent.y * 1.1 - 0.5 * bent.x));
}
