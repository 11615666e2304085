-- Held sideways, the empty dish keeps its size at the left and the choices stand at the right.
local Vector2 = VantroEngine.Vector2

local middle = Vector2(0.5, 0.5)

return require("Toy/Sideways").For({
    {path = "EmptyTable/Dish", position = Vector2(-440, -45), unfitted = "CusResize", scale = 0.8},
    {path = "Choices", anchor = middle, position = Vector2(480, -130), size = Vector2(900, 260)},
})
