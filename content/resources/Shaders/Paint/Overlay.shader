// Puts the source picture in place of what is there, wherever the painted texture is more opaque than the cut-off: on
// the screen over the canvas, or for good when the overlay is drawn into the canvas with it.
@name Paint/Overlay
@queue 3001
@texture _SourceTex white
@texture _RenderTex clear
@texture _MaskTex white
@color _Color 1 1 1 1
@float _Alpha 1
@float _Cutoff 0.5
@float _BlendSrc 1
@float _BlendDst 0
@float _CullMode 0
@blend _BlendSrc _BlendDst
@cull _CullMode
@depthWrite 0

varying vec2 uv;

@vertex
void main() {
    uv = aUv;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    vec4 source = texture(_SourceTex, Tile(uv, _SourceTexTiling));
    if (source.a * texture(_RenderTex, uv).a * texture(_MaskTex, uv).a <= _Cutoff) discard;
    fragColor = source * vec4(_Color.rgb, _Alpha);
}
