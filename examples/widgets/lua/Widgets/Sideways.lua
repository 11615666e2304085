-- Held sideways, the tour lays each page out in two columns under its heading, and stands its arrows beside the card:
-- what lies above a page's split upright goes to the left column, the rest to the right, each moved up to the top.
local Sideways = require("Toy/Sideways")
local Vector2, Vector3 = VantroEngine.Vector2, VantroEngine.Vector3

local scale = 0.87 -- Of the card, so that the arrows fit beside it.
local middle = -24 -- Of the card, below the title.
local viewSize = Vector2(1160, 640)
local pageSize = Vector2(1200, 640) -- Wider than the view, so that no part of a page shows beside the next.
local headingHeight = 277
local columnTop = 235
local column = 290 -- From the middle of a page to the middle of a column.
local arrow = 605

local splits = {Shapes = -100, Scrollers = 60, Playground = -20, Holes = 100, Fitters = -50}

-- A phone longer than 16:9 leaves the canvas too low for the title, the card and the dots one above the other: there
-- the title and the dots share a row above the card, which is a little smaller still and keeps only a thin rim.
local roomyHeight = 780
local margin = 8
local rowHeight = 77 -- Of the title's words.
local dotsWidth = 5 * 44 + 4 * 12
local cardSize = viewSize + Vector2(20, 60)
local thinCardSize = viewSize + Vector2(20, 20)

local Tour = Sideways.For({
    {path = "Ribbon", position = Vector2(0, 337), size = Vector2(760, 100)},
    {path = "Ribbon/Title", size = Vector2(760, 100)},
    {path = "Card", position = Vector2(0, middle), size = cardSize, scale = scale},
    {path = "Pager", position = Vector2(0, middle), size = viewSize, scale = scale},
    {path = "Pager/Pages", size = Vector2(pageSize.x * 5, pageSize.y)},
    {path = "Previous", position = Vector2(-arrow, middle)},
    {path = "Next", position = Vector2(arrow, middle)},
    {path = "PagerDots", position = Vector2(0, -356)},
})

local function top(part)
    return part.anchoredPosition.y + (1 - part.pivot.y) * part.sizeDelta.y * part.localScale.y
end

local function inColumns(page, split)
    page:GetComponent("RectTransform").sizeDelta = pageSize
    local columns = {{x = -column, parts = {}, top = -math.huge}, {x = column, parts = {}, top = -math.huge}}
    for i = 0, page.childCount - 1 do
        local part = page:GetChild(i):GetComponent("RectTransform")
        if part.gameObject.name == "Heading" then
            part.anchoredPosition = Vector2(0, headingHeight)
        else
            local side = part.anchoredPosition.y > split and columns[1] or columns[2]
            table.insert(side.parts, part)
            -- A group without a size of its own, such as a row of gifts, is never the top of its column.
            if part.sizeDelta.y > 0 then side.top = math.max(side.top, top(part)) end
        end
    end
    for _, side in ipairs(columns) do
        for _, part in ipairs(side.parts) do
            part.anchoredPosition = part.anchoredPosition + Vector2(side.x, columnTop - side.top)
        end
    end
end

local function rect(gameObject, path)
    return gameObject.transform:Find(path):GetComponent("RectTransform")
end

local function inOneRow(gameObject, canvas)
    local row = canvas.height / 2 - margin - rowHeight / 2
    local ribbon, title = rect(gameObject, "Ribbon"), rect(gameObject, "Ribbon/Title")
    ribbon.anchoredPosition = Vector2(0, row)
    for _, part in ipairs({ribbon, title}) do part.sizeDelta = Vector2(part.sizeDelta.x, rowHeight) end
    rect(gameObject, "PagerDots").anchoredPosition = Vector2(canvas.width / 2 - margin - dotsWidth / 2, row)

    local below = row - rowHeight / 2 - margin
    local cardScale = math.min(scale, (below + canvas.height / 2 - margin) / thinCardSize.y)
    local middleY = below - thinCardSize.y * cardScale / 2
    local card, pager = rect(gameObject, "Card"), rect(gameObject, "Pager")
    card.sizeDelta = thinCardSize
    card.anchoredPosition, pager.anchoredPosition = Vector2(0, middleY), Vector2(0, middleY)
    -- The card's round corners would show the square ones of the pager's mask; it clips all the same.
    pager:GetComponent("Mask").showMaskGraphic = false
    for _, part in ipairs({card, pager}) do part.localScale = Vector3(cardScale, cardScale, 1) end
    rect(gameObject, "Previous").anchoredPosition = Vector2(-arrow, middleY)
    rect(gameObject, "Next").anchoredPosition = Vector2(arrow, middleY)
end

local placeParts = Tour.Awake
function Tour:Awake(gameObject)
    placeParts(self, gameObject)
    if not Sideways.IsHeld() then return end
    for name, split in pairs(splits) do inColumns(gameObject.transform:Find("Pager/Pages/" .. name), split) end
    local canvas = gameObject:GetComponent("RectTransform").rect
    if canvas.height < roomyHeight then inOneRow(gameObject, canvas) end
end

return Tour
