-- The home screen's buttons that open the activities. While no guess is due, its button shows the time left.
local Panels = require("Home/Panels")

local Menu = require("Games/Activity").For("GuessingGame")

function Menu:Start()
    self.isCovered = Panels.WatchOthers(self:Find("../.."))
    self:OnClick("ColorizeButton", function() self:Open("ColorizeSlime") end)
    self:OnClick("MonsterButton", function() self:Open("MonsterSlime") end)
    self:OnClick("GuessButton", self.OpenGuess)
end

-- Another finger may have pressed something in this very frame.
function Menu:IsTaken()
    return self.isCovered() or self.slime.status.isChangeInProgress
end

function Menu:Open(componentName)
    if self:IsTaken() then return end
    self.slime.object:GetComponent(componentName):SendMessageToSelf("Init")
end

function Menu:IsGuessDue()
    return self.rules:GetAvailableGuessCount() > 0
end

function Menu:OpenGuess()
    if self:IsGuessDue() then return self:Open("GuessingGame") end
    if not self:IsTaken() then self:Find("../../../GuessWaitPanel"):SetActive(true) end
end

function Menu:Update()
    self:Find("GuessButton/GuessBadge"):SetActive(not self:IsGuessDue())
end

return Menu
