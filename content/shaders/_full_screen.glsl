// The vertex stage of a shader that works on the whole picture, which it gets as "_MainTex", and the
// way to read the world's picture in the last pass, which brings it to the window's size.

#include "_common.glsl"

uniform sampler2D _MainTex;
VARYING vec2 uv;

#ifdef VERTEX
#include "_triangles.glsl"

void main() {
  uv = vertexUv;
  gl_Position = vec4(vertexPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec2 _SourceSize;  // Of "_MainTex", in pixels.

vec3 sourceAt(vec2 texels) { return textureLod(_MainTex, uv + texels / _SourceSize, 0.0).rgb; }

// One row of the three by three texels around this pixel's point in the picture, blended as they
// would be read half a texel to the left, half a texel to the right, and at the point itself. The
// nine are read once each, which costs a software renderer less than five blended reads.
struct Row { vec3 left, right, here; };

Row rowAt(ivec3 columns, int row, float along) {
  vec3 a = texelFetch(_MainTex, ivec2(columns.x, row), 0).rgb;
  vec3 b = texelFetch(_MainTex, ivec2(columns.y, row), 0).rgb;
  vec3 c = texelFetch(_MainTex, ivec2(columns.z, row), 0).rgb;
  return Row(mix(a, b, along), mix(b, c, along),
             b + (a - b) * max(0.5 - along, 0.0) + (c - b) * max(along - 0.5, 0.0));
}

// The world's picture at this pixel. Scaled up with SHARPENS, it is sharpened as much as the
// blending of neighbouring texels has softened it, but never beyond the colours around it; without,
// it is simply blended from the nearest four. With SMOOTHS_EDGES it finds the way that an edge
// runs, and blurs a little along it.
vec3 sceneColor() {
#if !defined(SCALES_UP) && !defined(SMOOTHS_EDGES)
  return texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
#elif !defined(SHARPENS) && !defined(SMOOTHS_EDGES)
  return textureLod(_MainTex, uv, 0.0).rgb;
#else
  // Each of the four around is what a blended read half a texel away each way would give.
  vec2 point = uv * _SourceSize;
  ivec2 middle = ivec2(point), last = textureSize(_MainTex, 0) - 1;
  vec2 within = point - vec2(middle);
  ivec3 columns = ivec3(max(middle.x - 1, 0), middle.x, min(middle.x + 1, last.x));
  Row below = rowAt(columns, max(middle.y - 1, 0), within.x);
  Row level = rowAt(columns, middle.y, within.x);
  Row above = rowAt(columns, min(middle.y + 1, last.y), within.x);
  vec3 upRight = mix(level.right, above.right, within.y);
  vec3 downLeft = mix(below.left, level.left, within.y);
  vec3 downRight = mix(below.right, level.right, within.y);
  vec3 upLeft = mix(level.left, above.left, within.y);
  vec3 color = level.here + (below.here - level.here) * max(0.5 - within.y, 0.0) +
               (above.here - level.here) * max(within.y - 0.5, 0.0);

#if defined(SCALES_UP) && defined(SHARPENS)
  const float sharpness = 0.3;
  vec3 around = 0.25 * (upRight + downLeft + downRight + upLeft);
  vec3 darkest = min(min(upRight, downLeft), min(downRight, upLeft));
  vec3 brightest = max(max(upRight, downLeft), max(downRight, upLeft));
  color = clamp(color + sharpness * (color - around), darkest, brightest);
#endif
#ifdef SMOOTHS_EDGES
  const float faintestEdge = 0.012;
  const float longestBlur = 2.0;  // In texels, each way.
  const vec3 brightness = vec3(0.3, 0.59, 0.11);
  float rising = dot(upRight - downLeft, brightness);
  float falling = dot(downRight - upLeft, brightness);
  vec2 along = vec2(falling - rising, falling + rising);
  float edge = max(abs(along.x), abs(along.y));
  // The nearer an edge is to level or upright, the longer its steps, and so the blur.
  along *= 0.35 / (min(abs(along.x), abs(along.y)) + faintestEdge * 2.0);
  along /= max(max(abs(along.x), abs(along.y)) / longestBlur, 1.0);
  color = mix(color, 0.5 * (sourceAt(along * 0.7) + sourceAt(along * -0.7)),
              smoothstep(faintestEdge, 4.0 * faintestEdge, edge));
#endif

  return color;
#endif
}
#endif
