-- The base of a script that works on the objects below its own: `local Panel = Class(Widget)`.
local Widget = Class()

function Widget:Awake(gameObject)
    self.gameObject, self.transform = gameObject, gameObject.transform
end

-- The object at that path, or its component of the class named.
function Widget:Find(path, class)
    local found = self.transform:Find(path) or error(self.gameObject.name .. " has no " .. path, 2)
    return class and found:GetComponent(class) or found.gameObject
end

-- The script on the object at that path, which must have been active once.
function Widget:ScriptAt(path)
    return self:Find(path, "LuaComponent").luaTable
end

function Widget:OnClick(path, method)
    self:Find(path, "Button").onClick:AddListener(function() method(self) end)
end

-- A script with an `Update(seconds)` has it called in every frame in which it is enabled.
function Widget:OnEnable()
    if not self.Update then return end
    self.onFrame = function(seconds) self:Update(seconds) end
    UpdateBeat:AddListener(self.onFrame)
end

function Widget:OnDisable()
    if self.onFrame then UpdateBeat:RemoveListener(self.onFrame) end
end

return Widget
