// Sprites and the UI: unlit, blended, and seen from both sides.
@name Sprite
@queue 3000
@color _Color 1 1 1 1
@texture _MainTex white
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@cull Off
@depthWrite 0

varying vec2 uv;
varying vec4 color;

@vertex
void main() {
    uv = Tile(aUv, _MainTexTiling);
    color = VertexColor() * _Color;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    // The bias picks the mip level that is just larger than what is drawn; a smaller one would blur edges.
    fragColor = texture(_MainTex, uv, -0.5) * color;
}
