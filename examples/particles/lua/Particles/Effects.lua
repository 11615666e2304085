-- The page's effects, by the names of their objects. Whatever is left out keeps the default of `Particle2DConfig`.
local Color, Key = VantroEngine.Color, VantroEngine.GradientKey

local function fadeInAndOut()
    local gradient = VantroEngine.ColorGradient()
    local unseen = Color(1, 1, 1, 0)
    gradient.keys = {Key(0, unseen), Key(0.15, Color.white), Key(0.7, Color.white), Key(1, unseen)}
    return gradient
end

return {
    -- The gravity emitter throws its particles, and forces push them.
    Flame = {
        maxParticles = 160, lifespan = 1.1, lifespanVariance = 0.4, emitterXVariance = 22,
        emitAngle = math.pi / 2, emitAngleVariance = 0.5, speed = 70, speedVariance = 30, gravityY = 170,
        startSize = 80, startSizeVariance = 20, endSize = 10,
        startColor = Color(1, 0.4, 0.05, 0.3), endColor = Color(1, 0.15, 0.25, 0.45),
        enableLifeColor = true, lifeColors = fadeInAndOut(),
    },
    Confetti = {
        isLooop = false, defaultDuration = 0.2, maxParticles = 600, lifespan = 2, lifespanVariance = 0.4,
        emitAngle = math.pi / 2, emitAngleVariance = 0.45, speed = 1500, speedVariance = 600, gravityY = -1700,
        startSize = 70, startSizeVariance = 25, endSize = 30, endRotationVariance = 10,
        startColor = Color(1, 0.7, 0.7, 1), startColorVariance = Color(0.8, 0.5, 0.8, 0),
        endColor = Color(1, 0.8, 0.6, 1), enableLifeColor = true, lifeColors = fadeInAndOut(),
    },

    -- The radial emitter leads them around itself, from one radius to another.
    Galaxy = {
        emitterType = EmitterType.RADIAL, maxParticles = 500, lifespan = 4, lifespanVariance = 0,
        maxRadius = 170, maxRadiusVariance = 45, minRadius = 0, emitAngleVariance = math.pi,
        rotatePerSecond = 1.2, rotatePerSecondVariance = 0.3, startSize = 12, startSizeVariance = 8, endSize = 34,
        startColor = Color(0.2, 0.8, 1, 1), startColorVariance = Color(0.2, 0.2, 0, 0),
        endColor = Color(0.8, 0.2, 1, 0.3), enableLifeColor = true, lifeColors = fadeInAndOut(),
    },
    Halo = {
        emitterType = EmitterType.RADIAL, maxParticles = 36, lifespan = 2, lifespanVariance = 0,
        maxRadius = 115, minRadius = 190, minRadiusVariance = 25, emitAngleVariance = math.pi, rotatePerSecond = -0.7,
        startSize = 50, startSizeVariance = 15, endSize = 14, endRotation = 2,
        startColor = Color(1, 0.9, 0.4, 1), endColor = Color(1, 0.5, 0.8, 1),
        enableLifeColor = true, lifeColors = fadeInAndOut(),
    },
}
