// UI inside the upright rectangle that a UIMask gives: its bottom left corner in the world, and its size.
@name UIMask
@queue 3000
@color _Color 1 1 1 1
@texture _MainTex white
@vector _UIClipRect -10000 -10000 20000 20000
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@cull Off
@depthWrite 0

varying vec2 uv;
varying vec4 color;
varying vec4 margins;

@vertex
@include MaskFrame
void main() {
    DrawClipped(_UIClipRect.xy, _UIClipRect.xy + _UIClipRect.zw, vec2(1.0, 0.0));
}

@fragment
@include Masked
