// Quad particles and ribbons: four corners around a position. The particle's colour counts in every technique.
#pragma parameter mat4 tresk_g_world_view_proj
#pragma include particle_preamble.glsl  // Colour, texture, techniques, varyings.

#ifdef VERTEX
in vec3 inPosition;
in vec3 inTexCoord0;  // The corners: left top,
in vec3 inTexCoord1;  // right top,
in vec3 inTexCoord2;  // left bottom,
in vec3 inTexCoord3;  // right bottom.
in vec3 inTexCoord4;  // The texture window's origin, and which of the six vertices this is.
in vec2 inTexCoord5;  // The texture window's size.
in vec4 inColor0;

// From (0, 0) at the left top to (1, 1) at the right bottom.
const vec2 kCorners[6] = vec2[](vec2(0, 1), vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1));

vec4 VertexMain() {
  vec2 corner = kCorners[int(inTexCoord4.z + 0.5)];
  uv = inTexCoord4.xy + corner * inTexCoord5;
  tint = inColor0 * tresk_g_color_scale;

  vec3 offset = mix(mix(inTexCoord0, inTexCoord1, corner.x), mix(inTexCoord2, inTexCoord3, corner.x), corner.y);
  return tresk_g_world_view_proj * vec4(inPosition + offset, 1.0);
}
#endif

#ifdef FRAGMENT
vec4 FragmentMain() { return texture(diffuse_map, uv) * tint + tresk_g_color_bias; }
#endif
