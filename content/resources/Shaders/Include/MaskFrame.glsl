// For the vertex stage of the mask shaders: what Masked.glsl needs to know.

// The direction of the drawn object's x axis in the world.
vec2 ObjectAxis() {
    return normalize(uModel[0].xy + vec2(1e-12, 0.0));
}

// Draws the vertex, clipped to the rectangle that has these opposite corners in the world and two sides along `axis`.
void DrawClipped(vec2 first, vec2 second, vec2 axis) {
    mat2 toMask = mat2(axis.x, -axis.y, axis.y, axis.x);
    vec2 a = toMask * first;
    vec2 b = toMask * second;
    vec2 here = toMask * WorldPosition().xy;
    margins = vec4(here - min(a, b), max(a, b) - here);

    uv = Tile(aUv, _MainTexTiling);
    color = VertexColor() * _Color;
    gl_Position = ClipPosition();
}
