-- Its object goes away by itself, a few seconds after it was shown. What it says may change from one showing to the
-- next, and is put into the player's language each time.
local Widget, Words = require("Toy/Widget"), require("Toy/Words")

local Notice = Class(Widget)

local shownSeconds = 4

function Notice:OnEnable()
    Widget.OnEnable(self)
    self.secondsLeft = shownSeconds
    for _, label in ipairs(self.gameObject:GetComponentsInChildren("Text", true)) do
        label.text = Words(label.text)
    end
end

function Notice:Update(seconds)
    self.secondsLeft = self.secondsLeft - seconds
    if self.secondsLeft <= 0 then self.gameObject:SetActive(false) end
end

return Notice
