-- One cell of a shelf. It shows many items in its life, and holds the icon of the present one only.
local Widget = require("Toy/Widget")
local Color, Object, Resources = VantroEngine.Color, VantroEngine.Object, VantroEngine.Resources

local ShelfCell = Class(Widget)

local largestFont, smallestFont = 30, 24

function ShelfCell:Awake(gameObject)
    Widget.Awake(self, gameObject)
    self.mark = self:Find("Tub/Mark")
    self.picture = self:Find("Tub/Well/Picture", "RoundedImage")
    self.symbol = self:Find("Tub/Symbol", "Image")
    self.label = self:Find("Text", "Text")
    gameObject:GetComponent("Button").onClick:AddListener(function() self.onTap() end)
end

function ShelfCell:Show(item, onTap)
    if item.name ~= self.gameObject.name then self:LoadIcon(item) end
    self.gameObject.name, self.onTap = item.name, onTap
    self.picture.color = self.picture.texture and Color.white or item.color
    self.symbol.gameObject:SetActive(item.symbol ~= nil)
    if item.symbol then self.symbol.sprite = Resources.Load("UI/Icons/" .. item.symbol, VantroEngine.Sprite) end
    -- A long label is made smaller, and then cut short.
    self.label:FitOnOneLine(item.label, largestFont, smallestFont)
end

function ShelfCell:LoadIcon(item)
    Object.Destroy(self.picture.texture)
    self.picture.texture = item.hasIcon and GameUtils.GetSlimeIconTexture(item.name) or nil
end

function ShelfCell:Mark(selectedName)
    self.mark:SetActive(self.gameObject.name == selectedName)
end

return ShelfCell
