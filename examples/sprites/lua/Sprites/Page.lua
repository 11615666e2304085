-- Keeps things moving behind the masks, and answers a tap on nothing with a sparkle.
local Vector3, Ease, LoopType = VantroEngine.Vector3, VantroEngine.Ease, VantroEngine.LoopType

local Page = Class()

local function swing(tween)
    tween:SetEase(Ease.InOutSine):SetLoops(-1, LoopType.Yoyo)
end

function Page:Awake(gameObject)
    self.layer = gameObject.transform
end

function Page:Start()
    swing(self.layer:Find("Upright/Planets"):TweenLocalRotate(Vector3(0, 0, 170), 4))
    swing(self.layer:Find("Turning"):TweenLocalRotate(Vector3(0, 0, 90), 3))
    swing(VantroEngine.GameObject.Find("Peeper").transform:TweenLocalMove(Vector3(0, -130, 0), 1.5))

    self.layer:GetComponent("SpriteLayerInputManager").OnClickNone:AddListener(function(touch)
        local sparkle = self.layer:Find("Sparkle")
        sparkle:KillTweens()
        sparkle.position = Vector3(touch.position.x, touch.position.y, 0)
        sparkle.localScale = Vector3.zero
        sparkle:TweenScale(Vector3.one, 0.3):SetLoops(2, LoopType.Yoyo)
    end)
end

return Page
