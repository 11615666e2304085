-- Guess the colour. The game itself wires the two choices, and labels them in English just before the panel opens.
local Words = require("Toy/Words")

local GuessPanel = require("Games/Activity").For("GuessingGame")

function GuessPanel:Start()
    self:LeaveOnClick("CancelGuessButton", "OnGuessCancel")
    self:LeaveOnClick("GuessCorrectPanel/NextGuess/GuessOkButton", "OnGuessDone")
    self:LeaveOnClick("GuessWrongPanel/NextGuess/GuessOkButton", "OnGuessDone")
end

function GuessPanel:OnEnable()
    for _, label in ipairs(self:Find("GuessColorStartPanel/GuessColors"):GetComponentsInChildren("Text", true)) do
        label.text = Words(label.text)
    end
end

return GuessPanel
