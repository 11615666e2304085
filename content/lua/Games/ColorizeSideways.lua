-- Held sideways, the palette stands at the right, clear of the hint to stir; and the finished picture takes the left
-- of the screen, with its note below it and its buttons in a square beside it.
local Vector2 = VantroEngine.Vector2

local middle = Vector2(0.5, 0.5)
local buttons = Vector2(630, -60) -- The middle of their square.
local apart = Vector2(130, 140)

return require("Toy/Sideways").For({
    {path = "StartPanel/Palette", anchor = Vector2(1, 0.5), position = Vector2(-340, -60), size = Vector2(600, 720)},
    {path = "DonePanel/Frame", anchor = middle, position = Vector2(-300, -80), size = Vector2(1140, 700)},
    {path = "DonePanel/Note", anchor = middle, position = Vector2(-300, -480)},
    {path = "DonePanel/PaintAgainButton", anchor = middle, position = buttons + Vector2(-apart.x, apart.y)},
    {path = "DonePanel/SaveButton", anchor = middle, position = buttons + apart},
    {path = "DonePanel/WallpaperButton", anchor = middle, position = buttons - apart},
    {path = "DonePanel/ClosePaintingButton", anchor = middle, position = buttons + Vector2(apart.x, -apart.y)},
})
