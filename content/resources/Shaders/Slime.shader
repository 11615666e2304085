// A wet, slightly see-through mass. Light enters it, so its colour deepens in creases and dents instead of greying, and
// it glows on the side away from the light. Vertex colours say where bubbles and dents are: see `SlimeSkin`.
@name Slime
@color _Color 1 1 1 1
@texture _MainTex white
@texture _DetailAlbedoMap grey
@texture _BumpMap flat  // Alpha is 1 on crests and lower in valleys.
@float _BumpScale 1
@float _Metallic 0
@float _Glossiness 0.85
@texture _MetallicGlossMap white  // Metal in red and smoothness in alpha, in place of the two numbers above.
@float _GlossMapScale 0.85
@color _EmissionColor 0 0 0 1
@texture _AirMap black  // Trapped bubbles, from the generator "specks".
@float _Clarity 0.4     // From 0, putty, to 1, jelly.
@float _BlendSrc 1
@float _BlendDst 0
@blend _BlendSrc _BlendDst Zero One
@cull Off
@keyword _DETAIL_MULX2
@keyword _METALLICGLOSSMAP
@keyword _EMISSION
@keyword AIRY _AirMap
@keyword FLAKES   // Green and blue of the metal map lean its flakes.
@keyword CUTOUT   // Nothing is drawn where the main texture is clear.
@keyword COAT     // A second layer, as opaque as its texture and colour say.
@keyword STAIN    // The folds stay put while the main texture is scaled.

varying vec4 uvs;      // Of the colours, and of the folds.
varying vec4 surface;  // The tilt of the mesh, its depth, and how far that is below the surroundings.
varying vec3 bubble;
flat varying vec3 keyColor;
flat varying vec2 toKey;

@vertex
@include Lighting
@include Studio

void main() {
    uvs = Tile(aUv, _MainTexTiling).xyxy;
#ifdef STAIN
    uvs.zw = aUv;
#endif
    surface = vec4(normalize(uNormalMatrix * aNormal).xy, aPosition.z, aColor.a - 1.0);
    bubble = aColor.rgb;
    keyColor = KeyLight(toKey);
    gl_Position = ClipPosition();
}

@fragment
@include Lighting
@include Studio

// Bubbles are seen through the surface, so they swim as it tilts. Each has a dark side, a bright rim and a glint.
vec3 WithAir(vec3 color, vec2 tilt) {
    vec3 air = texture(_AirMap, Tile(uvs.zw, _AirMapTiling) + tilt * 0.004).rgb;
    vec2 ball = air.gb * 2.0 - 1.0;
    float rim = dot(ball, ball);
    float side = dot(ball, toKey);
    vec2 fromGlint = ball - 0.45 * toKey;
    float glint = max(1.0 - 7.0 * dot(fromGlint, fromGlint), 0.0);
    vec3 shell = mix(color, color * color * 0.85, clamp(rim * (0.5 + side), 0.0, 1.0));
    shell = mix(shell, vec3(1.0), min(0.1 + rim * max(-side, 0.0) * 0.7 + glint, 1.0));
    return mix(color, shell, air.r * (0.45 + 0.55 * _Clarity));
}

// Magnified, as on a tablet, the folds would be interpolated straight from texel to texel, and their slope would turn
// at every texel's edge: a sharp shine would show those edges as a weave. There they are read along a smooth curve, a
// cubic B-spline, from four bilinear samples. Where they are not magnified, one sample is as good.
vec4 Folds(vec2 uv) {
    vec2 texels = vec2(textureSize(_BumpMap, 0));
    if (length(fwidth(uv * texels)) > 1.0) return texture(_BumpMap, uv);
    vec2 st = uv * texels - 0.5;
    vec2 first = floor(st);
    vec2 f = st - first;
    vec2 w0 = (1.0 - f) * (1.0 - f) * (1.0 - f) / 6.0;
    vec2 w1 = (4.0 - 6.0 * f * f + 3.0 * f * f * f) / 6.0;
    vec2 w3 = f * f * f / 6.0;
    vec2 low = w0 + w1;
    vec2 high = 1.0 - low;
    vec2 at0 = (first - 0.5 + w1 / low) / texels;
    vec2 at1 = (first + 1.5 + w3 / high) / texels;
    return low.y * (low.x * texture(_BumpMap, at0) + high.x * texture(_BumpMap, vec2(at1.x, at0.y))) +
           high.y * (low.x * texture(_BumpMap, vec2(at0.x, at1.y)) + high.x * texture(_BumpMap, at1));
}

void main() {
    vec4 folds = Folds(uvs.zw);
    float fromBubble = bubble.z < 0.62 ? length(bubble.xy) : 2.0 * bubble.z;
    float dome = 1.0 - smoothstep(0.88, 1.02, fromBubble);
    float beside = smoothstep(1.0, 2.0, fromBubble);
    float dent = (0.35 * smoothstep(-0.1, 2.0, surface.z) + 0.65 * smoothstep(0.0, 0.5, surface.w)) * beside;
    float lip = smoothstep(0.01, 0.2, -surface.w) * beside;
    // A finger smooths out the folds under it.
    float relief = _BumpScale * (1.0 - 0.75 * dent);
    vec2 slope = surface.xy * 1.15 + (folds.xy * 2.0 - 1.0) * relief * 0.85;
    vec2 tilt = mix(slope * inversesqrt(1.0 + 0.6 * dot(slope, slope)), bubble.xy * 0.8, dome);
    vec2 facing = InStudio(tilt, toKey);
    vec2 wall = InStudio(surface.xy, toKey);
    float steepness = dot(tilt, tilt);

    vec4 paint = texture(_MainTex, uvs.xy - tilt * 0.02 * _Clarity * _Clarity) * clamp(uTint * _Color, 0.0, 1.0);
#ifdef CUTOUT
    if (paint.a < 0.5) discard;
#endif
    vec3 albedo = paint.rgb;
#ifdef _DETAIL_MULX2
    albedo = min(albedo * 2.0 * texture(_DetailAlbedoMap, Tile(uvs.zw, _DetailAlbedoMapTiling)).rgb, 1.0);
#endif

    float metallic = _Metallic;
    float smoothness = _Glossiness;
#ifdef _METALLICGLOSSMAP
    vec4 finish = texture(_MetallicGlossMap, Tile(uvs.zw, _MetallicGlossMapTiling));
    metallic = finish.r;
    smoothness = finish.a * _GlossMapScale;
#endif

    // Light that has gone further through the slime has been filtered by it more often.
    float valley = 1.0 - folds.a;
    float moat = (1.0 - smoothstep(0.9, 1.5, fromBubble)) * (1.0 - dome);
    float depth = 0.75 * valley * valley * min(relief, 1.0) + 1.1 * dent - 0.3 * lip + 0.45 * moat;
    depth -= 0.8 * facing.y * (1.0 - 0.6 * _Clarity) + 0.35 * wall.y * dent;
    vec3 deep = Deepened(albedo) * mix(albedo, vec3(1.0), 0.6);
    vec3 color = max(mix(albedo, deep, clamp(depth + 0.14, -0.25, 1.3)), 0.0);
    color = mix(color, vec3(1.0), dome * (0.04 + steepness * max(0.2 - 1.1 * facing.y, 0.15)));
    color += _Clarity * smoothstep(0.1, 0.7, -facing.y) * (0.22 * albedo + 0.08) * (1.0 - dent);
#ifdef AIRY
    color = WithAir(color, tilt);
#endif

#if defined(FLAKES) && defined(_METALLICGLOSSMAP)
    vec2 lean = finish.gb * 2.0 - 1.0;
    float flash = 0.5 + 0.5 * sin(dot(lean, vec2(23.0, 17.0)) + dot(facing, vec2(7.0, 11.0)));
    vec3 foil = mix(sqrt(albedo), 0.75 + 0.25 * sin(6.0 * lean.x + vec3(0.0, 2.1, 4.2)), 0.6);
    color = mix(color, foil + flash * flash * flash * 0.6, metallic * (0.15 + 0.85 * flash * flash));
#else
    color = mix(color, Metal(albedo, facing) * mix(vec3(1.0), Deepened(albedo), 0.5 * dent), clamp(metallic, 0.0, 1.0));
#endif
    color *= keyColor;
#ifdef _EMISSION
    color += _EmissionColor.rgb * (0.1 + 1.5 * valley * valley + dent + dome);
#endif

    smoothness = clamp(smoothness, 0.0, 1.0);
    float rough = 1.0 - smoothness;
    // Where the surface turns within a pixel, a sharp reflection would break up into dots. Creases hide it altogether.
    // The floor is well above the steps of the folds' eight bits, which would fray the rims.
    float blur = max(0.018 + 0.6 * length(fwidth(facing)), 0.032) + 0.4 * rough * rough;
    float open = max(1.0 - smoothstep(0.62, 0.92, valley * min(relief, 1.0)), dome);
    float fresnel = 0.3 * steepness * steepness * (1.0 - dent);
    // The far wall of a dent catches the ceiling in one wide crescent.
    float contour = Panel(vec2(surface.w - 0.2, 0.0), vec2(0.0), 0.075, 0.025 + 0.2 * rough * rough);
    float crescent = 0.65 * contour * smoothstep(0.1, 0.6, wall.y) * beside;
    float shine = (Lamps(facing, blur) + fresnel + crescent) * (0.15 + 0.92 * smoothness) * open;
    // Metal tints what it reflects. White over its dark parts would look like dust.
    vec3 lamp = (keyColor + 0.04) * mix(vec3(1.0), 0.55 + 0.55 * albedo, clamp(_Metallic, 0.0, 1.0));
    fragColor = vec4(mix(color, lamp, min(shine, 1.0)), 1.0);
#ifdef COAT
    fragColor.a = paint.a;
#endif
}
