-- Gives each particle component its effect before it starts. The flame follows the finger, and the button throws stars.
local Input, Vector2, Vector3 = VantroEngine.Input, VantroEngine.Vector2, VantroEngine.Vector3
local Sideways = require("Toy/Sideways")
local effects = require("Particles/Effects")

local Page = Class()

local function configure(object)
    local config = Particle2DConfig()
    for setting, value in pairs(effects[object.name]) do config[setting] = value end
    local player = object:GetComponent("Particle2DSystem") or object:GetComponent("Particle2DFenu")
    player.configValues = config
    return player
end

local function move(object, anchor, position)
    local rect = object:GetComponent("RectTransform")
    if anchor then rect.anchorMin, rect.anchorMax = anchor, anchor end
    rect.anchoredPosition = position
end

-- Held sideways, the button stands at the right, beside the flame, and the galaxy a little lower, under the titles.
local function layOutSideways(galaxy, halo, confetti, button, heading, hint)
    for _, object in ipairs({halo, confetti, button}) do move(object, Vector2(1, 0.5), Vector2(-300, -100)) end
    move(heading, nil, Vector2(0, -70))
    move(hint, nil, Vector2(0, -150))
    galaxy.transform.position = galaxy.transform.position - Vector3(0, 0.6, 0)
end

function Page:Awake(_, assets)
    local flame, galaxy, halo, confetti, button, heading, hint = unpack(assets.gameObjects)
    if Sideways.IsHeld() then layOutSideways(galaxy, halo, confetti, button, heading, hint) end
    configure(galaxy)
    configure(halo)
    self.flame = configure(flame).transform
    self.confetti = configure(confetti)
    button:GetComponent("Button").onClick:AddListener(function() self.confetti:Play() end)

    self.onUpdate = function(seconds) self:Update(seconds) end
    UpdateBeat:AddListener(self.onUpdate)
end

function Page:OnDestroy()
    UpdateBeat:RemoveListener(self.onUpdate)
end

-- It is simulated in the world, so what it has already emitted stays behind as a trail.
function Page:Update(seconds)
    if not Input.pointerHeld or InputUtil.IsPointerOverGameObject() then return end
    local finger = Input.pointerPosition
    local goal = VantroEngine.Camera.main:ScreenToWorldPoint(Vector3(finger.x, finger.y, 10))
    self.flame.position = Vector3.Lerp(self.flame.position, goal, 15 * seconds)
end

return Page
