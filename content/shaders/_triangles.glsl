// The inputs of a vertex shader for Triangles: particles, lines, widgets and the whole view.

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexExtra;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexUv;
