-- Additions to the standard `math`.

function math.clamp(value, low, high)
    return math.max(low, math.min(value, high))
end

-- `t` is clamped to 0..1, as it is for vectors and colours.
function math.lerp(from, to, t)
    return from + (to - from) * math.clamp(t, 0, 1)
end

-- Halves go up.
function math.round(value)
    return math.floor(value + 0.5)
end
