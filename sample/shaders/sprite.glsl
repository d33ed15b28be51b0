// Screen quads: sprites, texts, pictures and video frames. The system package holds it as "shader/system_sprite".

#pragma sampler 2D input_map_1 address=clamp mip=none

#pragma technique Texture TEXTURED
#pragma technique UniformColor

VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX
in vec3 inPosition;
in vec4 inColor0;
in vec2 inTexCoord0;

vec4 VertexMain() {
  color = inColor0;
  uv = inTexCoord0;
  return vec4(inPosition, 1.0);
}
#endif

#ifdef FRAGMENT
vec4 FragmentMain() {
#ifdef TEXTURED
  return texture(input_map_1, uv) * color;
#else
  return color;
#endif
}
#endif
