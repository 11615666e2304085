// A sprite inside the rectangle that a SpriteMask gives by two corners in the world. Of the mask types, 0 does not clip,
// 1 turns the rectangle with the sprite, and 2 keeps it upright.
@name SpriteMask
@queue 3000
@color _Color 1 1 1 1
@texture _MainTex white
@float _MaskType 0
@vector _MaskClip 0 0 0 0
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@cull Off
@depthWrite 0

varying vec2 uv;
varying vec4 color;
varying vec4 margins;

@vertex
@include MaskFrame
void main() {
    DrawClipped(_MaskClip.xy, _MaskClip.zw, _MaskType < 1.5 ? ObjectAxis() : vec2(1.0, 0.0));
    if (_MaskType < 0.5) margins = vec4(1.0);
}

@fragment
@include Masked
