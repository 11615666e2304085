// The shape of a UI mask: only the pixels that it leaves reach the stencil buffer.
@name UICutOut
@queue 3000
@texture _MainTex white
@cull Off
@depthWrite 0

varying vec2 uv;

@vertex
void main() {
    uv = aUv;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    if (texture(_MainTex, uv).a < 0.5) discard;
    fragColor = vec4(1.0);
}
