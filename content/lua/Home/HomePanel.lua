-- The home screen: fills the slime's collection, and floats the shelf, the squish slider and the menu over the slime.
-- The controls leave while another panel is open, and turn faint while the player kneads.
local Panels, Slime = require("Home/Panels"), require("Home/Slime")
local Shelf, Widget = require("Toy/Shelf"), require("Toy/Widget")

local HomePanel = Class(Widget)

local faintAlpha, faintSeconds = 0.15, 0.7
local fadeSpeed = 5 -- Alpha a second.

-- Before any activity has started, so that the slime is there in the first frame.
function HomePanel:Awake(gameObject)
    Widget.Awake(self, gameObject)
    self.slime = Slime.New()
    self.builtIn = self.slime.catalogue:BuiltInSlimes()
    self.slime:Call("SetSlimeList", self.builtIn, Slime.ListType.BuiltIn)
    self.slime:Call("SetSlimeList", self.slime.catalogue:HiddenSlimes(), Slime.ListType.Hidden)
    self.slime:Call("CreateSlimeList")
    self.slime:ReturnToChosen()

    self.controls = self:Find("Controls", "CanvasGroup")
    self.isCovered = Panels.WatchOthers(gameObject)
    self.faintFor = 0
end

function HomePanel:Start()
    VantroEngine.Input.multiTouchEnabled = true
    self.shelf = self:ScriptAt("Controls/Shelf")
    self.tray = self:Find("Controls/Tray").transform -- What stands on the shelf's corners.
    self.squish = self:Find("Controls/Tray/Squish/SquishSlider", "Slider")
    self.squish.onValueChanged:AddListener(function(speed) self.slime:Call("OnSquishChange", speed) end)
    self:OnClick("Controls/Menu/MakeButton", self.OpenMake)
    self:OnClick("Controls/Tray/DeleteButton", self.AskToDelete)
    self.slime.status.OnChangeSlimeOver:AddListener(function() self:ShowCurrentSlime() end)
    self:FillShelf()
end

-- `Slimer` calls this for the player's slimes.
function HomePanel:UpdateUserSlime()
    self.own = self.slime.catalogue:UserSlimes()
    if self.shelf then self:FillShelf() end
    return self.own
end

function HomePanel:FillShelf()
    local items = Shelf.ItemsOf(self.builtIn, Shelf.ItemsOf(self.own))
    self.shelf:Show(items, function(item) self.slime:ChangeTo(item.element) end)
    self:ShowCurrentSlime()
end

function HomePanel:ShowCurrentSlime()
    local current, isOwn = self.slime.status.createElement, false
    for _, element in ipairs(self.own) do isOwn = isOwn or element == current end
    self:Find("Controls/Tray/DeleteButton"):SetActive(isOwn)
    self.squish:SetValueWithoutNotify(self.slime.host.physicsSpeed)
    self.shelf:Select(current and current.name)
end

function HomePanel:OpenMake()
    self:Find("../MakePanel"):SetActive(true)
    self:ScriptAt("../MakePanel"):Open()
end

function HomePanel:AskToDelete()
    self:Find("DeleteDialog"):SetActive(true)
    self:ScriptAt("DeleteDialog"):Ask(self.slime.status.createElement)
end

function HomePanel:Update(seconds)
    local shown = not self.isCovered()
    if shown ~= self.controls.gameObject.activeSelf then self:SetShown(shown) end
    self.tray.sizeDelta = VantroEngine.Vector2(self.shelf.transform.sizeDelta.x, self.tray.sizeDelta.y)

    self.faintFor = shown and self.slime.status.isFingerActive and faintSeconds or self.faintFor - seconds
    local gap = (self.faintFor > 0 and faintAlpha or 1) - self.controls.alpha
    self.controls.alpha = self.controls.alpha + math.clamp(gap, -fadeSpeed * seconds, fadeSpeed * seconds)
end

function HomePanel:SetShown(shown)
    self.controls.gameObject:SetActive(shown)
    self:Find("DeleteDialog"):SetActive(false)
    if not shown then return end
    self.controls.alpha = 0
    self.slime:Call("CreateSlimeList") -- What was open may have added a slime.
end

return HomePanel
