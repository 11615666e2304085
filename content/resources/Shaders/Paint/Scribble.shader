// Shows the source picture where the painted texture is opaque. The colour tints it; its alpha is the painter's own.
@name Paint/Scribble
@queue 3000
@texture _SourceTex white
@texture _RenderTex clear
@texture _MaskTex white
@color _Color 1 1 1 0
@float _Alpha 1
@float _Cutoff 0
@float _BlendSrc 5
@float _BlendDst 10
@float _CullMode 0
@blend _BlendSrc _BlendDst
@cull _CullMode
@depthWrite 0

varying vec2 uv;
varying vec4 tint;

@vertex
void main() {
    uv = aUv;
    tint = VertexColor() * vec4(_Color.rgb, _Alpha);
    gl_Position = ClipPosition();
}

@fragment
void main() {
    vec4 source = texture(_SourceTex, Tile(uv, _SourceTexTiling));
    // Not a product: a canvas that is a copy of the source must leave its soft edges as they are.
    float shown = min(source.a, texture(_RenderTex, uv).a) * texture(_MaskTex, uv).a;
    fragColor = vec4(source.rgb, shown) * tint;
    if (fragColor.a <= _Cutoff) discard;
}
