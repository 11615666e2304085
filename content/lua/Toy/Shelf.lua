-- A scrolling row or grid of things to pick from. An item is a table with a `name`, a `label` and a `color`, and either
-- `hasIcon`, for the slime icon of its name, or a `symbol` among UI/Icons.
local Widget = require("Toy/Widget")
local Vector2 = VantroEngine.Vector2

local Shelf = Class(Widget)

local cellSize, margin = Vector2(184, 230), 30
local screenMargin, mostColumns, mostRows = 60, 5, 3

function Shelf:Awake(gameObject)
    Widget.Awake(self, gameObject)
    self.list = gameObject:GetComponent("RecyclingList")
    gameObject:GetComponent("LoopScrollRectLuaProvider"):BindLua(self)
end

-- Items for elements of the catalogue, each with its `element`, behind those that are in `items`.
function Shelf.ItemsOf(elements, items)
    items = items or {}
    for _, element in ipairs(elements) do
        table.insert(items, {
            name = element.name, label = element.DESC, color = element.color, hasIcon = true, element = element,
        })
    end
    return items
end

function Shelf:Show(items, onPick)
    self.items, self.onPick = items, onPick
    if not self.list.horizontal then
        -- Rows of about equal length: seven items are four and three.
        local rows = math.ceil(#items / mostColumns)
        self.list.lanes = rows > 0 and math.ceil(#items / rows) or 1
    end
    self:Fit()
    self.list.totalCount = #items
    self.list:RefreshCells()
end

-- No larger than its items need, nor wider than the screen.
function Shelf:Fit()
    local columns, rows = #self.items, 1
    if not self.list.horizontal then
        columns, rows = self.list.lanes, math.min(math.ceil(#self.items / self.list.lanes), mostRows)
    end
    local width = math.min(columns * cellSize.x + margin, self.transform.parent.rect.width - screenMargin)
    self.transform.sizeDelta = Vector2(width, rows * cellSize.y + margin)
end

function Shelf:Update()
    if self.items then self:Fit() end
end

-- Marks the item of that name, and brings it into view if it is not.
function Shelf:Select(name)
    self.selected = name
    for position, item in ipairs(self.items) do
        local index = position - 1
        if item.name == name and not self.list:CellOf(index) then self.list:RefillCells(math.max(0, index - 2)) end
    end
    self.list:NotifySelect(0)
end

-- The list calls these two with the script of one of its cells.

function Shelf:OnFillGridItem(index, cell)
    local item = self.items[index + 1]
    cell:Show(item, function() self.onPick(item) end)
    cell:Mark(self.selected)
end

function Shelf:OnSelectItem(_, cell)
    cell:Mark(self.selected)
end

return Shelf
