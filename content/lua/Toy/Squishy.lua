-- A button gives way under the finger with a plop, and wobbles back.
local Vector3, Ease = VantroEngine.Vector3, VantroEngine.Ease

local Squishy = Class()

function Squishy:Awake(gameObject)
    self.body = gameObject.transform
end

function Squishy:ScaleTo(scale, seconds)
    if self.tween then self.tween:Kill() end
    self.tween = self.body:TweenScale(scale, seconds)
    return self.tween
end

function Squishy:OnPointerDown()
    AudioManager.Instance:PlaySoundEffect("Audio/Tap")
    self:ScaleTo(Vector3(0.94, 0.88, 1), 0.08)
end

function Squishy:OnPointerUp()
    self:ScaleTo(Vector3.one, 0.6):SetEase(Ease.OutElastic)
end

function Squishy:OnDisable()
    if self.tween then self.tween:Kill() end
    self.body.localScale = Vector3.one
end

return Squishy
