-- Gives each particle component its effect before it starts. The flame follows the finger, and the button throws stars.
local Input, Vector3 = VantroEngine.Input, VantroEngine.Vector3
local effects = require("Particles/Effects")

local Page = Class()

local function configure(object)
    local config = Particle2DConfig()
    for setting, value in pairs(effects[object.name]) do config[setting] = value end
    local player = object:GetComponent("Particle2DSystem") or object:GetComponent("Particle2DFenu")
    player.configValues = config
    return player
end

function Page:Awake(_, assets)
    local flame, galaxy, halo, confetti, button = unpack(assets.gameObjects)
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
