-- Makes a module table of the kind that a LuaComponent expects:
--
--     local Lamp = Class()
--     function Lamp:Awake(gameObject, assets) ... end
--     return Lamp
--
-- `Lamp.New(...)` makes an instance whose metatable is `Lamp`, and passes the arguments to its `Init`, if it has one.
-- What the class lacks is looked up in `base`.
function Class(base)
    local class = setmetatable({}, base)
    class.__index = class

    function class.New(...)
        local instance = setmetatable({}, class)
        if instance.Init then instance:Init(...) end
        return instance
    end

    return class
end
