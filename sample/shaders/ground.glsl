// One layer of the ground, whose light is baked into its vertex colours. Their alpha means nothing.

#pragma sampler 2D diffuse_map mip=none
#pragma parameter mat4 tresk_g_world_view_proj
#pragma technique OPAQUE_VC

VARYING vec3 light;
VARYING vec2 uv;

#ifdef VERTEX
in vec3 inPosition;
in vec4 inColor0;
in vec2 inTexCoord0;

vec4 VertexMain() {
  light = inColor0.rgb;
  uv = inTexCoord0;
  return tresk_g_world_view_proj * vec4(inPosition, 1.0);
}
#endif

#ifdef FRAGMENT
vec4 FragmentMain() { return vec4(texture(diffuse_map, uv).rgb * light, 1.0); }
#endif
