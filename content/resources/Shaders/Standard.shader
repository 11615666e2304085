// A plain, solid, lit surface. It ignores vertex colours, which on a slime are not meant to be seen.
@name Standard
@color _Color 1 1 1 1
@texture _MainTex white
@texture _DetailAlbedoMap grey
@texture _BumpMap flat
@float _BumpScale 1
@float _Metallic 0
@float _Glossiness 0.5
@texture _MetallicGlossMap white  // Metal in red and smoothness in alpha, in place of the two numbers above.
@float _GlossMapScale 1
@color _EmissionColor 0 0 0 1
@keyword TEXTURED _MainTex
@keyword BUMPED _BumpMap
@keyword _DETAIL_MULX2
@keyword _METALLICGLOSSMAP
@keyword _EMISSION

varying vec3 position;
varying vec3 normal;
varying vec3 color;
varying vec2 uv;
#ifdef BUMPED
varying vec4 tangent;
#endif

@vertex
void main() {
    position = WorldPosition();
    normal = normalize(uNormalMatrix * aNormal);
    color = (uTint * _Color).rgb;
    uv = Tile(aUv, _MainTexTiling);
#ifdef BUMPED
    tangent = vec4(normalize(mat3(uModel) * aTangent.xyz), aTangent.w);
#endif
    gl_Position = ClipPosition();
}

@fragment
@include Lighting

void main() {
    vec3 albedo = color;
#ifdef TEXTURED
    albedo *= texture(_MainTex, uv).rgb;
#endif
#ifdef _DETAIL_MULX2
    albedo *= 2.0 * texture(_DetailAlbedoMap, Tile(uv, _DetailAlbedoMapTiling)).rgb;
#endif

#ifdef BUMPED
    vec3 facing = BumpedNormal(normal, tangent, texture(_BumpMap, uv).rgb, _BumpScale);
#else
    vec3 facing = normalize(normal);
#endif

#ifdef _METALLICGLOSSMAP
    vec2 finish = texture(_MetallicGlossMap, uv).ra * vec2(1.0, _GlossMapScale);
#else
    vec2 finish = vec2(_Metallic, _Glossiness);
#endif

    fragColor = vec4(Shade(albedo, finish.x, finish.y, position, facing), 1.0);
#ifdef _EMISSION
    fragColor.rgb += _EmissionColor.rgb;
#endif
}
