-- Wires each control of the page to the blob at its top.
local Vector3, Color, Ease = VantroEngine.Vector3, VantroEngine.Color, VantroEngine.Ease

local Page = Class(require("Toy/Widget"))

local function colorOf(index)
    return Color.HSVToRGB((0.42 + index * 0.13) % 1, 0.55, 0.95)
end

function Page:Start()
    self.blob = self:Find("Upper/Stand/Blob", "Image")
    local squish = self:Find("Lower/Settings/Squish", "Button")

    squish.onClick:AddListener(function() self:Squish() end)
    self:Find("Lower/Settings/Name", "TextField").onValueChanged:AddListener(function(name)
        self:Find("Upper/Label", "Text").text = name ~= "" and name or "Blob"
    end)
    self:Find("Lower/Settings/Size", "Slider").onValueChanged:AddListener(function(size)
        self.transform:Find("Upper/Stand").localScale = Vector3(size, size, 1)
    end)
    self:Find("Lower/Settings/Awake", "Toggle").onValueChanged:AddListener(function(awake)
        squish.interactable = awake
        self.blob:GetComponent("Animator"):Play(awake and "Awake" or "Asleep")
    end)

    self.selected = 0
    self.blob.color = colorOf(self.selected)
    self.shelf = self:Find("Upper/Shelf", "RecyclingList")
    self.shelf.dataSource:BindLua(self)
    self.shelf.totalCount = 10000
end

function Page:Squish()
    local body = self.blob.transform
    body:TweenScale(Vector3(1.35, 0.6, 1), 0.1):OnComplete(function()
        body:TweenScale(Vector3.one, 0.9):SetEase(Ease.OutElastic)
    end)
end

function Page:Select(index)
    self.selected = index
    self.shelf:NotifySelect(index)
    self.blob:TweenColor(colorOf(index), 0.3)
end

-- The shelf calls these two with the script of one of its cells.

function Page:OnFillGridItem(index, cell)
    cell:Show(index, colorOf(index), function() self:Select(index) end)
    cell:MarkSelected(self.selected)
end

function Page.OnSelectItem(_, selected, cell)
    cell:MarkSelected(selected)
end

return Page
