// Sprite particles: rectangles that face the camera, `width` by `height` world units, turned by their angle.
// The particle's colour counts in every technique.
#pragma parameter mat4 tresk_g_world_view
#pragma parameter mat4 tresk_g_proj
#pragma include particle_preamble.glsl  // Colour, texture, techniques, varyings.

#ifdef VERTEX
in vec3 inPosition;
in vec3 inTexCoord0;  // Width, height, angle.
in vec3 inTexCoord1;  // The texture window's origin, and which of the six vertices this is.
in vec2 inTexCoord2;  // The texture window's size.
in vec4 inColor0;

// From (0, 0) at the left top to (1, 1) at the right bottom.
const vec2 kCorners[6] = vec2[](vec2(0, 1), vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1));

vec4 VertexMain() {
  vec2 corner = kCorners[int(inTexCoord1.z + 0.5)];
  uv = inTexCoord1.xy + corner * inTexCoord2;
  tint = inColor0 * tresk_g_color_scale;

  vec2 offset = vec2(corner.x - 0.5, 0.5 - corner.y) * inTexCoord0.xy;
  float sine = sin(inTexCoord0.z);
  float cosine = cos(inTexCoord0.z);
  vec4 inView = tresk_g_world_view * vec4(inPosition, 1.0);
  inView.xy += mat2(cosine, sine, -sine, cosine) * offset;
  return tresk_g_proj * inView;
}
#endif

#ifdef FRAGMENT
vec4 FragmentMain() { return texture(diffuse_map, uv) * tint + tresk_g_color_bias; }
#endif
