// The blossoms of the tufts that bloom, which are drawn apart from the blades of all tufts.

#define BLOSSOMS
#include "blades.glsl"
