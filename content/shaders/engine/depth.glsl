// Shadow casters.

#include "../_common.glsl"

#ifdef VERTEX
#include "../_mesh.glsl"

void main() { gl_Position = _WorldToClip * vec4(worldPosition(), 1.0); }
#else
void main() {}
#endif
