-- Serves sweets to drag. The blob eats one that is dropped on it; any other leaves by its own back effect.
local Object, Vector3, Ease = VantroEngine.Object, VantroEngine.Vector3, VantroEngine.Ease

local Tray = Class()

function Tray:Awake(gameObject)
    self.tray = gameObject.transform
    self.blob = self.tray:Find("../Blob")
    self.mouth = self.blob:Find("Mouth")
end

function Tray:Start()
    for index = 0, self.tray.childCount - 1 do
        Thread.Start(self.Serve, self, self.tray:GetChild(index).gameObject)
    end
end

-- Keeps one copy of an inactive sweet on the tray.
function Tray:Serve(original)
    while Object.IsAlive(original) do
        local sweet = Object.Instantiate(original, self.tray)
        sweet:SetActive(true)
        self:Wire(sweet:GetComponent("SpriteDrag"))
        repeat Thread.WaitSeconds(0.3) until not Object.IsAlive(sweet)
        Thread.WaitSeconds(0.5)
    end
end

function Tray:Wire(drag)
    local eaten = false
    drag.OnHoverColliderAction:AddListener(function() self:OpenMouth(0.5) end)
    drag.OnHoverColliderOutAction:AddListener(function() self:OpenMouth(0) end)
    drag.OnDropColliderAction:AddListener(function()
        eaten = true
        drag.transform:TweenMove(self.mouth.position, 0.2)
        self:Swallow(drag:GetComponent("SpriteRenderer").color)
    end)
    drag.OnEndDragAction:AddListener(function()
        drag:BackPosition(eaten and SpriteDrag.DragBackEffect.ScaleDestroy or drag.backEffect)
    end)
end

function Tray:OpenMouth(size)
    if size == self.mouthSize then return end
    self.mouthSize = size
    self.mouth:TweenScale(Vector3(size, size, 1), 0.2)
end

function Tray:Swallow(color)
    self.blob:GetComponent("SpriteRenderer"):TweenColor(color, 0.6)
    self.blob:TweenScale(Vector3(1.05, 0.75, 1), 0.2):OnComplete(function()
        self:OpenMouth(0)
        self.blob:TweenScale(Vector3(0.9, 0.9, 1), 0.9):SetEase(Ease.OutElastic)
    end)
end

return Tray
