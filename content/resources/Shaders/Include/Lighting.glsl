// What lit shaders share. All directions are in the world and point away from the surface.

vec3 ToEye(vec3 position) {
    return normalize(uEye.xyz - position * uEye.w);
}

// The colour that light `i` brings to `position`, and from which direction.
vec3 IncomingLight(int i, vec3 position, out vec3 toLight) {
    vec3 offset = uLightPositions[i].xyz - position * uLightPositions[i].w;
    float squared = max(dot(offset, offset), 1e-8);
    toLight = offset * inversesqrt(squared);
    float fade = max(1.0 - squared * uLightColors[i].w, 0.0);
    return uLightColors[i].rgb * fade * fade;
}

// Bends `normal` by a texel of a normal map, whose green points up the texture.
vec3 BumpedNormal(vec3 normal, vec4 tangent, vec3 texel, float strength) {
    vec3 bump = texel * 2.0 - 1.0;
    vec3 bitangent = cross(normal, tangent.xyz) * tangent.w;
    return normalize((tangent.xyz * bump.x + bitangent * bump.y) * strength + normal * bump.z);
}

// Ambient, diffuse and highlight. A smoother surface has a smaller, brighter highlight, and a metal tints it.
vec3 Shade(vec3 albedo, float metallic, float smoothness, vec3 position, vec3 normal) {
    vec3 toEye = ToEye(position);
    vec3 diffuse = albedo * (1.0 - 0.7 * metallic);
    float sharpness = exp2(1.0 + 8.0 * smoothness);
    vec3 specular = mix(vec3(0.04), albedo * 0.25, metallic) * (sharpness + 8.0) / 8.0;

    vec3 color = uAmbient * albedo;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        vec3 light = IncomingLight(i, position, toLight);
        float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 1e-4), sharpness);
        color += light * max(dot(normal, toLight), 0.0) * (diffuse + specular * highlight);
    }
    return color;
}
