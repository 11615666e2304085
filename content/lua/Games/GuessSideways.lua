-- Held sideways, the bowl takes the height of the screen, and the choices, the reminder of the guess and the progress
-- stand on either side of it.
local Vector2 = VantroEngine.Vector2

local side = 652 -- From the middle to the middle of a column beside the bowl.
local level = -50
local banner = -90 -- Nearer the top than upright, above the bowl.

return require("Toy/Sideways").For({
    {path = "GuessColorStartPanel/Banner", position = Vector2(0, banner)},
    {path = "StirSlimePanel/Banner", position = Vector2(0, banner)},
    {path = "GuessCorrectPanel/Banner", position = Vector2(0, banner)},
    {path = "GuessWrongPanel/Banner", position = Vector2(0, banner)},
    {path = "GuessColorStartPanel/GuessColors", anchor = Vector2(0.5, 0.5), position = Vector2(0, level)},
    {path = "GuessColorStartPanel/GuessColors/LeftOption", position = Vector2(-side, 0)},
    {path = "GuessColorStartPanel/GuessColors/RightOption", position = Vector2(side, 0)},
    {path = "StirSlimePanel/Reminder", anchor = Vector2(0.5, 0.5), position = Vector2(-side, level)},
    {path = "StirSlimePanel/ProgressBar", anchor = Vector2(0.5, 0.5), position = Vector2(side, level),
     size = Vector2(520, 96)},
})
