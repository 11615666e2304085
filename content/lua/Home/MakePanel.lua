-- Leads the player through making a slime. The slime runs the steps and says where the flow stands; for each of its
-- states there is a method here of the same name, which shows what the player can do in it.
local Panels, Slime = require("Home/Panels"), require("Home/Slime")
local Shelf, Widget, Words = require("Toy/Shelf"), require("Toy/Widget"), require("Toy/Words")
local Color, Vector3 = VantroEngine.Color, VantroEngine.Vector3

local MakePanel = Class(Widget)

local baseSeconds, colorSeconds = 6, 5 -- Of stirring.
local hintAfterSeconds = 1.5
local finalSprinkleFrames = 12

local dyes = {
    {"Red", "#FF5560"}, {"Orange", "#FF9F45"}, {"Yellow", "#FFE14D"}, {"Green", "#8BF06B"}, {"Mint", "#6BF5CB"},
    {"Sky", "#66D4FF"}, {"Blue", "#6690FF"}, {"Purple", "#B77BFF"}, {"Pink", "#FF85CB"},
}

local function withNone()
    return {{name = "None", label = Words("None"), color = Color("#CDBDE6"), symbol = "Close"}}
end

function MakePanel:Awake(gameObject)
    Widget.Awake(self, gameObject)
    self.slime = Slime.New()
    self.isCovered = Panels.WatchOthers(gameObject)
    self.title = self:Find("Banner/Text", "Text")
    self.hint = self:Find("Stirring/StirHint")
    self.progress = self:Find("Stirring/ProgressBar", "Slider")
    self.label = self:Find("Naming/LabelField", "TextField")

    self:OnClick("CancelMakeButton", self.Cancel)
    self:OnClick("Naming/SaveSlimeButton", self.Save)
    self.slime.status.OnStirProgress:AddListener(function(progress, total)
        self.progress.value = total > 0 and progress / total or 0
    end)
    self.slime.status.OnChangeSlimeOver:AddListener(function()
        if gameObject.activeSelf then self:OnSlimeChanged() end
    end)
end

function MakePanel:Open()
    self.state, self.isLeaving = nil, false
    self.slime:Call("OnCreateStart")
    self:FollowFlow()
end

function MakePanel:Update(seconds)
    if self.isCovered() then return self:Close() end
    self:FollowFlow()
    self.idleSeconds = self.slime.status.isFingerActive and 0 or self.idleSeconds + seconds
    self.hint:SetActive(self.idleSeconds >= hintAfterSeconds)
end

function MakePanel:FollowFlow()
    local state = self.slime.status.createState
    if state == self.state then return end
    self.state = state
    self[state](self)
end

function MakePanel:ShowOnly(part, title)
    for _, name in ipairs({"Choices", "Stirring", "Naming"}) do self:Find(name):SetActive(name == part) end
    self:Find("EmptyTable"):SetActive(self.state == "ProtoSelect")
    self.title.text = Words(title)
    self.progress.value, self.idleSeconds = 0, hintAfterSeconds
end

function MakePanel:Offer(title, items, onPick)
    self:ShowOnly("Choices", title)
    self:ScriptAt("Choices"):Show(items, onPick)
end

function MakePanel:ProtoSelect()
    self:Offer("Pick a base", Shelf.ItemsOf(self.slime.catalogue:Bases()), function(item)
        self.slime:Call("OnCreateProto", item.element, baseSeconds)
    end)
end

function MakePanel:ProtoStir()
    self:ShowOnly("Stirring", "Stir until it sets")
    -- The base is poured in the next frame; until then there is nothing behind the table.
    self:Find("EmptyTable"):SetActive(true)
    self.thread = Thread.Start(function()
        Thread.WaitFrames(1)
        self:Find("EmptyTable"):SetActive(false)
    end)
end

function MakePanel:ColorSelect()
    local items = withNone()
    for _, dye in ipairs(dyes) do
        local name, color = dye[1], Color(dye[2])
        table.insert(items, {name = name, label = Words(name), color = color, symbol = "Drop", isDye = true})
    end
    self:Offer("Pick a color", items, function(item)
        local element = self.gameObject:GetComponent("CreateElement")
        element.color = item.color
        self.slime:Call("OnCreateColor", item.isDye and element or nil, item.isDye and colorSeconds or 0)
    end)
end

function MakePanel:ColorStir()
    self:ShowOnly("Stirring", "Stir the color in")
end

function MakePanel:ChildrenSelect()
    self:Offer("Pick decorations", Shelf.ItemsOf(self.slime.catalogue:DecorationSets(), withNone()), function(item)
        if item.element then return self.slime:Call("OnCreateChildren", item.element) end
        self:LabelSelect()
    end)
end

function MakePanel:ChildrenStir()
    self:ShowOnly("Stirring", "Stir or tap them in")
end

function MakePanel:LabelSelect()
    self:ShowOnly("Naming", "Name your slime")
    self.label.text = ""
    self.label:Focus()
    -- Only some of the decorations were stirred in. The finished slime has them all.
    self.slime:Call("OnCreateDone")
    self.thread = Thread.Start(Thread.WaitFor, self.slime.host:CreateChildObjects(finalSprinkleFrames))
end

function MakePanel:Save()
    if self.isLeaving then return end -- Two fingers may lift off the button in one frame.
    local label = self.label.text:match("^%s*(.-)%s*$")
    if not self.slime:Try("SaveAsNewSlime", label ~= "" and label or Words("My slime")) then
        self.title.text = Words("It could not be saved")
        return
    end
    self:LeaveFor(self.slime.status.createElement)
end

function MakePanel:Cancel()
    self:LeaveFor(Slime.ChosenName())
end

-- The panel stays until that slime is there.
function MakePanel:LeaveFor(slime)
    self:EndFlow()
    self.isLeaving = true
    self.slime:ChangeTo(slime)
end

function MakePanel:OnSlimeChanged()
    self:Close()
    -- Someone else's change came during the flow, so that slime was given only some of its decorations.
    if not self.isLeaving then self.slime:ReturnToChosen() end
end

function MakePanel:EndFlow()
    if self.thread then self.thread:Stop() end
    self.slime:Call("OnCreateCancel")
end

function MakePanel:Close()
    self:EndFlow()
    local body = self.slime.object.transform
    body.position = Vector3.zero -- It is out of sight until a base is poured.
    self.gameObject:SetActive(false)
end

return MakePanel
