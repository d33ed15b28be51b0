#pragma parameter vec4 tresk_g_color_scale = 1 1 1 1  // Each particle shader's, after its matrices.
#pragma parameter vec4 tresk_g_color_bias
#pragma sampler 2D diffuse_map
#pragma technique OPAQUE
#pragma technique OPAQUE_VC
#pragma technique OPAQUE_ALPHA
#pragma technique OPAQUE_ALPHA_VC

VARYING vec2 uv;
VARYING vec4 tint;
