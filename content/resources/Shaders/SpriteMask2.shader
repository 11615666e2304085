// A sprite inside the rectangle that a SpriteMask2 gives: two corners in the sprite's own space, and the degrees by
// which the mask is turned from the sprite.
@name SpriteMask2
@queue 3000
@color _Color 1 1 1 1
@texture _MainTex white
@vector _MaskClip -10000 -10000 10000 10000
@float _Rotation 0
@vector _Flip 1 1 0 0
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@cull Off
@depthWrite 0

varying vec2 uv;
varying vec4 color;
varying vec4 margins;

@vertex
@include MaskFrame
void main() {
    vec2 first = (uModel * vec4(_MaskClip.xy * _Flip.xy, 0.0, 1.0)).xy;
    vec2 second = (uModel * vec4(_MaskClip.zw * _Flip.xy, 0.0, 1.0)).xy;
    float c = cos(radians(_Rotation));
    float s = sin(radians(_Rotation));
    DrawClipped(first, second, mat2(c, s, -s, c) * ObjectAxis());
}

@fragment
@include Masked
