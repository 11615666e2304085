// The fragment stage of the mask shaders. `margins` says how far inside each of the rectangle's four sides the pixel
// lies; measured in pixels, that gives a smooth edge at any angle.
void main() {
    vec4 covered = clamp(margins / max(fwidth(margins), 1e-9) + 0.5, 0.0, 1.0);
    vec2 between = max(covered.xy + covered.zw - 1.0, 0.0);
    fragColor = texture(_MainTex, uv, -0.5) * color;
    fragColor.a *= between.x * between.y;
}
