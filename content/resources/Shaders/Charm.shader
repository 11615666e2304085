// A small shiny thing that lies in a slime. The mesh is flat (see the generator "charm"); its roundness, its smooth edge
// and its shadow are drawn here, which costs far less than triangles would.
@name Charm
@queue 3000
@color _Color 1 1 1 1
@texture _MainTex white
@float _Metallic 0
@float _Glossiness 0.7
@color _EmissionColor 0 0 0 1
@blend One OneMinusSrcAlpha
@cull Off
@depthWrite 0
@depthTest Always  // The wall of a dent would cut a flat mesh in two.
@keyword TEXTURED _MainTex
@keyword _EMISSION

varying vec2 outward;
varying vec2 shape;  // The way from the top to the outline, and the plumpness.
varying vec2 uv;
flat varying vec2 lean;
flat varying vec3 keyColor;
flat varying vec2 toKey;

@vertex
@include Lighting
@include Studio

void main() {
    outward = normalize(mat3(uModel) * vec3(aNormal.xy, 1e-4)).xy * aUv.x;
    shape = aUv;
    uv = Tile(aPosition.xy * 0.5 + 0.5, _MainTexTiling);
    lean = -normalize(uModel[2].xyz).xy * (1.0 - aUv.y);
    keyColor = KeyLight(toKey);
    gl_Position = ClipPosition();
}

@fragment
@include Lighting
@include Studio

void main() {
    float reach = shape.x;
    vec2 direction = outward * inversesqrt(dot(outward, outward) + 1e-8);
    float curve = min(reach, 1.0) * mix(smoothstep(0.55, 1.0, reach), 1.0, shape.y);
    vec2 facing = InStudio(direction * curve * 0.8 + lean, toKey);

    vec3 albedo = clamp(uTint * _Color, 0.0, 1.0).rgb;
#ifdef TEXTURED
    albedo *= texture(_MainTex, uv).rgb;
#endif
    vec3 color = mix(albedo, Deepened(albedo), clamp(0.15 - 0.75 * facing.y + 0.25 * curve * curve, 0.0, 1.0));
    color = mix(color, Metal(albedo, facing * 0.6), clamp(_Metallic, 0.0, 1.0)) * keyColor;
#ifdef _EMISSION
    color += _EmissionColor.rgb;
#endif
    color = mix(color, vec3(1.0), clamp(1.6 * Lamps(facing, 0.07) * _Glossiness, 0.0, 1.0));

    float cover = clamp((1.0 - reach) / max(fwidth(reach), 0.08) + 0.5, 0.0, 1.0);
    float shadow = 0.3 * (1.0 - smoothstep(0.8, 1.3 - 0.2 * dot(direction, toKey), reach));
    fragColor = vec4(color * cover, mix(shadow, 1.0, cover));
}
