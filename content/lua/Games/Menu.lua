-- The home screen's buttons that open the activities. While no guess is due, its button shows the time left.
local Menu = require("Games/Activity").For("GuessingGame")

function Menu:Start()
    self:OnClick("ColorizeButton", function() self:Open("ColorizeSlime") end)
    self:OnClick("MonsterButton", function() self:Open("MonsterSlime") end)
    self:OnClick("GuessButton", self.OpenGuess)
end

function Menu:Open(componentName)
    self.slime.object:GetComponent(componentName):SendMessageToSelf("Init")
end

function Menu:IsGuessDue()
    return self.rules:GetAvailableGuessCount() > 0
end

function Menu:OpenGuess()
    if self:IsGuessDue() then return self:Open("GuessingGame") end
    self:Find("../../../GuessWaitPanel"):SetActive(true)
end

function Menu:Update()
    self:Find("GuessButton/GuessBadge"):SetActive(not self:IsGuessDue())
end

return Menu
