-- A blob that the joystick steers, and that takes the colour of each treat dropped on it.
local Props = require("Widgets/Props")
local Vector2 = VantroEngine.Vector2

local speed = 6 -- Units a second, for each unit by which the handle is off the middle.
local room = Vector2(175, 105)

local Playground = Class(require("Toy/Widget"))

function Playground:Start()
    self.blob = self:Find("Pen/Blob").transform
    self.handle = self:Find("Joystick/Handle").transform
    for _, treat in ipairs(self:Find("Treats"):GetComponentsInChildren("FenuDrag")) do
        treat.OnPrevEndDragAction:AddListener(function() self:Offer(treat) end)
    end
end

function Playground:Update(seconds)
    if not self.blob then return end
    local to = self.blob.anchoredPosition + self.handle.anchoredPosition * (speed * seconds)
    self.blob.anchoredPosition = Vector2(math.clamp(to.x, -room.x, room.x), math.clamp(to.y, -room.y, room.y))
end

function Playground:Offer(treat)
    if self.blob:InverseTransformPoint(treat.transform.position).magnitude > self.blob.rect.width * 0.7 then return end
    self:Find("Pen/Blob/Face", "Image"):TweenColor(treat:GetComponent("Image").color, 0.3)
    Props.Bounce(self.blob)
end

return Playground
