// The photographer's studio that wet things reflect: a big softbox where the scene's lights are, a strip light across
// from it and a pale ceiling. Slimes face the camera, so a direction is given as a `tilt`: the x and y of a normal.

// A colour in shadow: warm ones lean to plum and cool ones to teal. Grey would turn them to mud.
vec3 Deepened(vec3 color) {
    float cool = clamp(2.0 * (color.g - max(color.r, 0.8 * color.b)), 0.0, 1.0);
    vec3 lean = mix(vec3(0.86, 0.7, 0.8), vec3(0.5, 0.76, 0.85), cool);
    // White must not pass for pink.
    float colorful = min(4.0 * (abs(color.r - color.g) + abs(color.g - color.b)), 1.0);
    return color * color * mix(vec3(0.72, 0.73, 0.78), lean, colorful);
}

// For the vertex stage. The scene's lights as one: its colour, and the unit direction to it across the screen.
// The studio is never dark and never glaring, so that a slime from any file keeps its colour.
vec3 KeyLight(out vec2 toKey) {
    vec3 total = uAmbient;
    vec2 pull = vec2(-0.01, 0.01);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        vec3 light = IncomingLight(i, uModel[3].xyz, toLight);
        total += light;
        // A lamp near by fills in; it is the far ones that give direction.
        pull += toLight.xy * dot(light, vec3(1.0)) * (1.0 - 0.7 * uLightPositions[i].w);
    }
    toKey = normalize(pull);
    return 0.64 + 0.42 * total * inversesqrt(0.35 + total * total);
}

// `tilt` with y towards the key light.
vec2 InStudio(vec2 tilt, vec2 toKey) {
    return vec2(tilt.x * toKey.y - tilt.y * toKey.x, dot(tilt, toKey));
}

float Panel(vec2 offset, vec2 halfSize, float rounding, float blur) {
    float outside = length(max(abs(offset) - halfSize, 0.0)) - rounding;
    return 1.0 - smoothstep(-blur, blur, outside);
}

// How much of the lamps a mirror shows, from 0 to 1. `blur` is about 0.02 for a wet surface and 0.3 for a matte one.
float Lamps(vec2 tilt, float blur) {
    // The panels curve around the middle, as straight ones do in a ball.
    float bend = 0.7 * tilt.x * tilt.x;
    float softbox = Panel(vec2(tilt.x, tilt.y + bend - 0.34), vec2(0.2, 0.03), 0.08, blur);
    float strip = Panel(vec2(tilt.x - 0.12, tilt.y - bend + 0.46), vec2(0.25, 0.0), 0.04, blur * 1.5);
    // A softbox is brightest before its bulb. That slope of light is what makes a reflection look deep.
    vec2 fromBulb = (tilt - vec2(0.0, 0.39)) * vec2(0.55, 1.0);
    float bulb = 1.0 / (1.0 + 70.0 * dot(fromBulb, fromBulb));
    float spread = 1.0 / (1.0 + 10.0 * blur * blur);
    return min((softbox * (0.14 + 0.8 * bulb) + 0.3 * strip) * spread + 0.22 * bulb, 1.0);
}

// What polished metal of this colour shows of the room: bright walls, and dark gaps between them.
vec3 Metal(vec3 color, vec2 tilt) {
    float walls = 0.5 + 0.5 * sin(9.0 * tilt.y + 5.0 * tilt.x * tilt.x + 2.0 * tilt.x + 0.3);
    vec3 shade = color * color * mix(color, vec3(1.0), 0.4) * 0.68;
    return mix(shade, color + 0.22 * walls * walls * walls, walls);
}
