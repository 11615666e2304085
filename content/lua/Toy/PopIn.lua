-- Its object springs to full size whenever it is shown.
local Vector3, Ease = VantroEngine.Vector3, VantroEngine.Ease

local PopIn = Class()

function PopIn:Awake(gameObject)
    self.body = gameObject.transform
end

function PopIn:OnEnable()
    self.body.localScale = Vector3(0.85, 0.85, 1)
    self.body:TweenScale(Vector3.one, 0.25):SetEase(Ease.OutBack)
end

return PopIn
