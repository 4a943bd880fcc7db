// Brings the world's picture to the window as it is, when no post effect gives it a look.

#include "../_full_screen.glsl"

#ifdef FRAGMENT
void main() { outColor = vec4(sceneColor(), 1.0); }
#endif
