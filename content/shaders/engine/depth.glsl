// Shadow casters, all at once and already placed in the world.

#include "../_common.glsl"

#ifdef VERTEX
#include "../_vertex.glsl"

void main() { gl_Position = _WorldToClip * vec4(vertexPosition, 1.0); }
#else
void main() {}
#endif
