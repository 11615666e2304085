-- Held sideways, a screen moves some of its parts to where its placements say; upright, the scene's layout stands.
-- A screen's script: `return Sideways.For({{path = "Ok", anchor = Vector2(1, 0.5), position = Vector2(-300, 0)}})`.
-- Positions, sizes and `offsets` (the lower left and upper right ones of a part that stretches) are in the units of a
-- canvas turned with the screen, 1920 x 1080. `unfitted` names a fitter whose
-- scaling, meant for a screen held upright, the part does without.
local Screen, Vector3 = VantroEngine.Screen, VantroEngine.Vector3

local Sideways = {}

function Sideways.IsHeld()
    return Screen.width > Screen.height
end

local function place(rect, placement)
    if placement.anchor then rect.anchorMin, rect.anchorMax = placement.anchor, placement.anchor end
    if placement.position then rect.anchoredPosition = placement.position end
    if placement.size then rect.sizeDelta = placement.size end
    if placement.offsets then rect.offsetMin, rect.offsetMax = placement.offsets[1], placement.offsets[2] end
    if placement.scale then rect.localScale = Vector3(placement.scale, placement.scale, 1) end
    if placement.unfitted then rect:GetComponent(placement.unfitted).enabled = false end
end

function Sideways.For(placements)
    local screen = Class()
    function screen:Awake(gameObject)
        if not Sideways.IsHeld() then return end
        for _, placement in ipairs(placements) do
            local found = gameObject.transform:Find(placement.path)
                or error(gameObject.name .. " has no " .. placement.path)
            place(found:GetComponent("RectTransform"), placement)
        end
    end
    return screen
end

return Sideways
