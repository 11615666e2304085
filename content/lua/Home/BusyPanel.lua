-- Takes every touch while the slime is busy. Most waits are too short to be worth showing.
local BusyPanel = Class()

function BusyPanel:Awake(gameObject)
    self.group = gameObject:GetComponent("CanvasGroup")
end

function BusyPanel:OnEnable()
    self.group.alpha = 0
    self.fade = self.group:TweenFade(1, 0.2):SetDelay(0.2)
end

function BusyPanel:OnDisable()
    self.fade:Kill()
end

return BusyPanel
