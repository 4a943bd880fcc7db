// Copies "_MainTex", a depth texture of the target's size, into the target's depth.

#include "../_full_screen.glsl"

#ifdef FRAGMENT
void main() { gl_FragDepth = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).r; }
#endif
