// A material's optional picture. The vertex shader calls `passUv`, and the fragment shader
// `mainTexel`; without a picture they cost nothing.

#ifdef HAS_MainTex
#pragma default _MainTexScale 1 1
uniform sampler2D _MainTex;
uniform vec2 _MainTexScale;
uniform vec2 _MainTexOffset;
VARYING vec2 mainUv;
#define passUv(uv) mainUv = (uv) * _MainTexScale + _MainTexOffset
#define mainTexel() texture(_MainTex, mainUv)
#else
#define passUv(uv)
#define mainTexel() vec4(1.0)
#endif
