-- Follows the finger that drags it, and bounces home when let go.
local Vector3, Ease = VantroEngine.Vector3, VantroEngine.Ease

local Blob = Class()

function Blob:Awake(gameObject)
    self.body = gameObject.transform
end

function Blob:OnBeginDrag()
    if self.homing then self.homing:Kill() end
end

function Blob:OnDrag(event)
    -- On an overlay canvas, world units are screen pixels.
    self.body.position = self.body.position + Vector3(event.delta.x, event.delta.y, 0)
end

function Blob:OnEndDrag()
    self.homing = self.body:TweenLocalMove(Vector3.zero, 0.6):SetEase(Ease.OutBounce)
end

return Blob
