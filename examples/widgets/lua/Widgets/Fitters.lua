-- The slider sets the height of two rows. The fitters do the rest.
local Props = require("Widgets/Props")
local Widget = require("Toy/Widget")
local Vector2 = VantroEngine.Vector2

local rows = {"Resized", "Scaled"}
local tileGap = 180

local Fitters = Class(Widget)

-- On waking, so that the tiles are there when the rows first fit their children.
function Fitters:Awake(gameObject)
    Widget.Awake(self, gameObject)
    for row, name in ipairs(rows) do
        for i, tile in ipairs(Props.AddTiles(self:Find(name), 3, row * 0.4)) do
            tile.anchoredPosition = Vector2((i - 2) * tileGap, 0)
        end
    end
end

function Fitters:Start()
    self:Find("Height", "Slider").onValueChanged:AddListener(function(height)
        for _, name in ipairs(rows) do
            local row = self:Find(name).transform
            row.sizeDelta = Vector2(row.sizeDelta.x, height)
        end
    end)
end

return Fitters
