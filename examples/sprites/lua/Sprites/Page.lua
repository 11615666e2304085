-- Keeps things moving behind the masks, and answers a tap on nothing with a sparkle. Held sideways, it puts the two
-- cards side by side, so that the sweets and the flowers keep a thumb's size.
local Vector2, Vector3 = VantroEngine.Vector2, VantroEngine.Vector3
local Ease, LoopType = VantroEngine.Ease, VantroEngine.LoopType
local GameObject, ScreenUtil = VantroEngine.GameObject, Native2dScreenUtil

local Page = Class()

local function swing(tween)
    tween:SetEase(Ease.InOutSine):SetLoops(-1, LoopType.Yoyo)
end

-- Where each card goes on a canvas turned sideways (1920 x 1080), and the world objects that move with it. A sprite
-- unit is 100 canvas units.
local sideways = {
    {card = "Feeding", position = Vector2(-480, -50), width = 920, world = {"Blob", "Tray"}},
    {card = "Masks", position = Vector2(480, 145), width = 920, world = {"Upright", "Turning", "StillPlanets"}},
}
local flowers = {"Daisy", "Aster", "Cosmos", "Poppy", "Clover"}
local sweets = {"Snap", "Fly", "Grow", "Shrink", "Fade", "Vanish"}
local narrower = 0.9  -- The row of sweets, and their labels, in the narrower card.

local function shift(transform, by)
    transform.localPosition = transform.localPosition + Vector3(by.x, by.y, 0)
end

function Page:LayOutSideways()
    for _, column in ipairs(sideways) do
        local card = GameObject.Find(column.card):GetComponent("RectTransform")
        local by = (column.position - card.anchoredPosition) / 100
        card.anchoredPosition = column.position
        card.sizeDelta = Vector2(column.width, card.sizeDelta.y)
        for _, name in ipairs(column.world) do shift(self.layer:Find(name), by) end
    end
    for _, name in ipairs(sweets) do
        local sweet = self.layer:Find("Tray/" .. name)
        sweet.localPosition = Vector3(sweet.localPosition.x * narrower, sweet.localPosition.y, sweet.localPosition.z)
        local label = GameObject.Find(name .. "Label"):GetComponent("RectTransform")
        label.anchoredPosition = Vector2(label.anchoredPosition.x * narrower, label.anchoredPosition.y)
    end
    GameObject.Find("Title"):GetComponent("RectTransform").anchoredPosition = Vector2(0, 470)
    GameObject.Find("Invitation"):GetComponent("RectTransform").anchoredPosition = Vector2(480, -90)
    -- The flowers stand in the meadow below the masks.
    for _, name in ipairs(flowers) do shift(self.layer:Find("Meadow/" .. name), Vector2(4.75, 0)) end
end

function Page:Awake(gameObject)
    self.layer = gameObject.transform
    if ScreenUtil.GetScreenWidth() > ScreenUtil.GetScreenHeight() then self:LayOutSideways() end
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
