// The curtain over an unexplored area. It multiplies what lies behind it, and the colour bias fades it to white.

#pragma parameter mat4 tresk_g_world_view_proj
#pragma parameter vec4 tresk_g_color_bias
#pragma technique OPAQUE_VC

VARYING vec3 tint;

#ifdef VERTEX
in vec3 inPosition;
in vec4 inColor0;

// Night blue instead of black, so that the fog does not look like a hole in the picture.
const vec3 kDarkest = vec3(0.05, 0.06, 0.12);

vec4 VertexMain() {
  tint = mix(kDarkest, vec3(1.0), min(inColor0.rgb + tresk_g_color_bias.rgb, 1.0));
  return tresk_g_world_view_proj * vec4(inPosition, 1.0);
}
#endif

#ifdef FRAGMENT
vec4 FragmentMain() { return vec4(tint, 1.0); }
#endif
