-- Held sideways, the wrapped gift keeps its size with its button beside it, and the opened one shows the slime beside
-- the box that it came out of.
local Vector2 = VantroEngine.Vector2

return require("Toy/Sideways").For({
    {path = "DialogPanel/Box", position = Vector2(0, -90), unfitted = "CusResize"},
    {path = "DialogPanel/OpenGiftButton", anchor = Vector2(0.5, 0.5), position = Vector2(630, -90)},
    {path = "OpenBoxPanel/Stage", unfitted = "CusResize"},
    {path = "OpenBoxPanel/Stage/PrizeSpot", position = Vector2(-450, -385)},
    {path = "OpenBoxPanel/Stage/BoxSpot", position = Vector2(450, 400)},
    {path = "OpenBoxPanel/PlayGiftButton", position = Vector2(450, 260)},
})
