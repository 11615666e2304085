// A lit, solid surface of the source picture, with the painted lines on top of it.
@name Paint/Surface
@texture _SourceTex white
@texture _RenderTex clear
@color _Color 1 1 1 1
@float _Glossiness 0.6
@float _CullMode 2
@cull _CullMode

varying vec2 uv;
varying vec3 position;
varying vec3 normal;

@vertex
void main() {
    uv = aUv;
    position = vec3(WorldPosition());
    normal = uNormalMatrix * aNormal;
    gl_Position = ClipPosition();
}

@fragment
@include Lighting

void main() {
    vec4 paint = texture(_RenderTex, uv);
    vec3 ground = texture(_SourceTex, Tile(uv, _SourceTexTiling)).rgb * _Color.rgb;
    fragColor = vec4(Shade(paint.rgb + ground * (1.0 - paint.a), 0.0, _Glossiness, position, normalize(normal)), 1.0);
}
