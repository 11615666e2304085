-- The base of an activity's screens: `local Panel = Activity.For("MonsterSlime")`. The rules are a component on the
-- slime, which shows and hides the parts of its panel; the script wires the buttons to it.
local Slime, Widget = require("Home/Slime"), require("Toy/Widget")

local Activity = Class(Widget)

function Activity.For(componentName)
    local panel = Class(Activity)
    panel.componentName = componentName
    return panel
end

function Activity:Awake(gameObject)
    Widget.Awake(self, gameObject)
    self.slime = Slime.New()
    self.rules = self.slime.object:GetComponent(self.componentName)
end

function Activity:Call(method, ...)
    self.rules:SendMessageToSelf(method, ...)
end

function Activity:CallOnClick(path, method)
    self:OnClick(path, function() self:Call(method) end)
end

-- For an activity that closes without bringing the player's slime back itself.
function Activity:LeaveOnClick(path, method)
    self:OnClick(path, function()
        self:Call(method)
        self.slime:ReturnToChosen()
    end)
end

-- Each button below `path` passes its own image.
function Activity:PickOnClick(path, method)
    for _, button in ipairs(self:Find(path):GetComponentsInChildren("Button", true)) do
        button.onClick:AddListener(function() self:Call(method, button.gameObject) end)
    end
end

return Activity
