-- Its object goes away by itself, a few seconds after it was shown.
local Widget = require("Toy/Widget")

local Notice = Class(Widget)

local shownSeconds = 4

function Notice:OnEnable()
    Widget.OnEnable(self)
    self.secondsLeft = shownSeconds
end

function Notice:Update(seconds)
    self.secondsLeft = self.secondsLeft - seconds
    if self.secondsLeft <= 0 then self.gameObject:SetActive(false) end
end

return Notice
