-- Tells a player who is too early how long it is until the next guess.
local GuessWaitPanel = require("Games/Activity").For("GuessingGame")

function GuessWaitPanel:Start()
    self:OnClick("NextGuess/GuessOkButton", self.Close)
    self.slime.status.OnChangeSlimeOver:AddListener(function() self:Close() end)
end

function GuessWaitPanel:Update()
    if self.rules:GetAvailableGuessCount() > 0 then self:Close() end
end

function GuessWaitPanel:Close()
    self.gameObject:SetActive(false)
end

return GuessWaitPanel
