// A solid surface that shows its own colour whatever the light.
@name Unlit
@color _Color 1 1 1 1
@texture _MainTex white

varying vec2 uv;
varying vec3 color;

@vertex
void main() {
    uv = Tile(aUv, _MainTexTiling);
    color = (VertexColor() * _Color).rgb;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    fragColor = vec4(texture(_MainTex, uv).rgb * color, 1.0);
}
