-- The panels are the children of the canvas, and a panel is open while it is active. Those that open one need tell
-- nobody: the others look.
local Panels = {}

local alwaysAllowed = {HomePanel = true, BusyPanel = true}

-- A function that says whether an activity's panel other than `panel` is open.
function Panels.WatchOthers(panel)
    local canvas, others = panel.transform.parent, {}
    for index = 0, canvas.childCount - 1 do
        local other = canvas:GetChild(index).gameObject
        if other ~= panel and not alwaysAllowed[other.name] then table.insert(others, other) end
    end
    return function()
        for _, other in ipairs(others) do
            if other.activeSelf then return true end
        end
        return false
    end
end

return Panels
