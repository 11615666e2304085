// A pen, whose main texture is its shape, and a canvas of lines, whose main texture is what has been painted.
// Blending with a source factor of One makes it the canvas: its colours are then premultiplied.
@name Paint/Pen
@queue 3000
@texture _MainTex white
@texture _MaskTex white
@color _Color 1 1 1 1
@float _Alpha 1
@float _FactorA 0  // At 1 the colour's alpha takes the place of _Alpha: lines may be faint, but an eraser is not.
@float _Cutoff 0
@float _BlendSrc 5
@float _BlendDst 10
@float _CullMode 0
@blend _BlendSrc _BlendDst
@cull _CullMode
@depthWrite 0

varying vec2 uv;
varying vec4 tint;

bool IsCanvas() {
    return _BlendSrc == 1.0;
}

@vertex
void main() {
    uv = aUv;
    tint = vec4(_Color.rgb, mix(_Alpha, _Color.a, _FactorA));
    // A pen's vertices only repeat its colour.
    if (IsCanvas()) tint *= VertexColor();
    gl_Position = ClipPosition();
}

@fragment
void main() {
    vec4 factor = vec4(tint.rgb, tint.a * texture(_MaskTex, uv).a);
    if (IsCanvas()) factor.rgb *= factor.a;
    fragColor = texture(_MainTex, Tile(uv, _MainTexTiling)) * factor;
    if (fragColor.a <= _Cutoff) discard;
}
