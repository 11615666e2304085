-- Throws coloured stars from its object whenever that is shown.
local Widget = require("Toy/Widget")
local Color, Object, Vector3 = VantroEngine.Color, VantroEngine.Object, VantroEngine.Vector3

local Confetti = Class(Widget)

local count, lifeSeconds = 36, 2.5
local gravity = 1500 -- UI units a second, squared.
local goldenAngle = 2.39996 -- Spreads any number of directions evenly.

function Confetti:Awake(gameObject)
    Widget.Awake(self, gameObject)
    self.pieces = {}
    for index = 1, count do
        local piece = Object.Instantiate(self:Find("Piece"), self.transform)
        piece:GetComponent("Image").color = Color.HSVToRGB(index * 0.17 % 1, 0.65, 1)
        piece:SetActive(true)
        self.pieces[index] = piece.transform
    end
end

function Confetti:OnEnable()
    Widget.OnEnable(self)
    self.age = 0
    self:Update(0)
end

function Confetti:Update(seconds)
    if self.age >= lifeSeconds then return end
    self.age = math.min(self.age + seconds, lifeSeconds)
    local age = self.age
    local size = math.min(age * 8, 1, (lifeSeconds - age) * 2)
    for index, piece in ipairs(self.pieces) do
        local angle, speed = index * goldenAngle, 700 * math.sqrt(index / count)
        local upwards = 1000 + speed * math.sin(angle)
        piece.localPosition = Vector3(speed * math.cos(angle) * age, (upwards - gravity * age / 2) * age, 0)
        piece.localEulerAngles = Vector3(0, 0, 300 * math.cos(angle) * age)
        piece.localScale = Vector3(size, size, 1)
    end
end

return Confetti
