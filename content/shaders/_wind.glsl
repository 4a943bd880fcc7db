// How far the wind pushes at a point, up to about 1: slow gusts that roll over the land, and a
// quicker flutter on top.
vec3 windAt(vec3 position) {
  float gust = sin(_Time * 1.1 - position.x * 0.23 - position.z * 0.14);
  float flutter = sin(_Time * 2.7 + dot(position, vec3(1.3, 0.9, 1.7)));
  return vec3(0.8, 0.0, 0.5) * gust + vec3(-0.15, 0.15, 0.25) * flutter;
}
