// Each texel becomes the mean of those up to _Smooth away.
#pragma kernel SmoothTexture

layout(local_size_x = 2, local_size_y = 2) in;
layout(r32f, binding = 0) writeonly uniform image2D _OutputTexture;
uniform sampler2D _InputTexture;
uniform int _TextureWidth;
uniform int _TextureHeight;
uniform int _Smooth;

void SmoothTexture() {
  ivec2 texel = ivec2(gl_GlobalInvocationID.xy), last = ivec2(_TextureWidth, _TextureHeight) - 1;
  if (any(greaterThan(texel, last))) return;
  float sum = 0.0, side = float(2 * _Smooth + 1);
  for (int y = -_Smooth; y <= _Smooth; ++y) {
    for (int x = -_Smooth; x <= _Smooth; ++x) {
      sum += texelFetch(_InputTexture, clamp(texel + ivec2(x, y), ivec2(0), last), 0).r;
    }
  }
  imageStore(_OutputTexture, texel, vec4(sum / (side * side)));
}
