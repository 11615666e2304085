-- Held sideways, the bowl takes the height of the screen, and the choices, the reminder of the guess, the progress and
-- the time to the next guess stand on either side of it.
local Vector2 = VantroEngine.Vector2

local side = 652 -- From the middle to the middle of a column beside the bowl.
local level = -50
local banner = -90 -- Nearer the top than upright, above the bowl.

local placements = {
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
}

-- The card of the time to the next guess stands on end: its caption above its clock, and its button below.
for _, result in ipairs({"GuessCorrectPanel", "GuessWrongPanel"}) do
    local card = result .. "/NextGuess"
    table.insert(placements, {path = card, anchor = Vector2(0.5, 0.5), position = Vector2(side, level),
                              size = Vector2(520, 420)})
    table.insert(placements, {path = card .. "/Caption", offsets = {Vector2(40, 300), Vector2(-40, -30)}})
    table.insert(placements, {path = card .. "/Clock", offsets = {Vector2(40, 170), Vector2(-40, -130)}})
    table.insert(placements, {path = card .. "/GuessOkButton", position = Vector2(0, -120)})
end

return require("Toy/Sideways").For(placements)
