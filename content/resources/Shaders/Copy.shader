// Replaces the target's pixels with the texture's, alpha included.
@name Copy
@texture _MainTex white

varying vec2 uv;

@vertex
void main() {
    uv = aUv;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    fragColor = texture(_MainTex, uv);
}
