-- One cell of the shelf. It shows many items in its life, so `Show` sets everything that differs between them.
local Color = VantroEngine.Color

local Cell = Class()

function Cell:Awake(gameObject)
    self.frame = gameObject:GetComponent("Image")
    self.icon = gameObject.transform:Find("Icon"):GetComponent("Image")
    self.number = gameObject.transform:Find("Number"):GetComponent("Text")
    gameObject:GetComponent("Button").onClick:AddListener(function() self.onTap() end)
end

function Cell:Show(index, color, onTap)
    self.index, self.onTap = index, onTap
    self.icon.color = color
    self.number.text = tostring(index + 1)
end

function Cell:MarkSelected(selected)
    self.frame.color = selected == self.index and Color("#EADFFB") or Color.white
end

return Cell
