// Particles, in the world or in the UI. They glow; a _BlendDst of 10 makes them cover what is behind them instead.
@name Particle
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1
@float _BlendSrc 5
@float _BlendDst 1
@float _CullMode 0
@blend _BlendSrc _BlendDst
@cull _CullMode
@depthWrite 0

varying vec2 uv;
varying vec4 color;

@vertex
void main() {
    uv = aUv;
    color = VertexColor() * _Color;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    fragColor = texture(_MainTex, uv) * color;
}
