-- The text on its object counts down to the next guess.
local GuessClock = require("Games/Activity").For("GuessingGame")

function GuessClock:Start()
    self:Update()
end

function GuessClock:Update()
    local seconds = self.rules:GetSecondsToNextGuess()
    self.gameObject:GetComponent("Text").text = string.format("%d:%02d", math.floor(seconds / 60), seconds % 60)
end

return GuessClock
