-- Passes the finger to four painters, and to the checkers beside two of them. The scene file holds their settings.
local Input, Camera = VantroEngine.Input, VantroEngine.Camera
local makeEgg = require("Painting/Egg")

local Page = Class(require("Toy/Widget"))

local enough = 0.95 -- Nobody wants to hunt for the last specks.

local function texture(name)
    return VantroEngine.Resources.Load("Painting/" .. name, typeof(VantroEngine.Texture2D))
end

function Page:Start()
    self.scribble = self:Find("Upper/Scribble/Sprite", "Painter")
    self.eraser = self:Find("Upper/Eraser/Foil", "RenderTexturePainter")
    self.line = self:Find("Lower/Line/Paper", "Painter")
    self.rainbow = self:Find("Lower/Rainbow/Egg", "Paint3D")
    self.painters = {self.scribble, self.eraser, self.line, self.rainbow}

    VantroEngine.Rendering.ambientLight = VantroEngine.Color(0.68, 0.66, 0.7, 1)
    local egg = makeEgg(190, 250)
    self.rainbow:GetComponent("MeshFilter").mesh = egg
    self.rainbow:GetComponent("MeshCollider").sharedMesh = egg

    -- Each checker, with the text that shows its progress.
    self.figures = {
        [self:Check(self.scribble, "PainterProgressChecker", "Meadow")] = self:Find("Upper/Scribble/Note", "Text"),
        [self:Check(self.eraser, "PaintCompleteChecker", "Foil")] = self:Find("Upper/Eraser/Note", "Text"),
    }

    self:Find("Lower/Again", "Button").onClick:AddListener(function() self:Reset() end)
    self.onUpdate = function() self:Update() end
    UpdateBeat:AddListener(self.onUpdate)
end

function Page:OnDestroy()
    if self.onUpdate then UpdateBeat:RemoveListener(self.onUpdate) end
end

function Page:Check(painter, class, picture)
    local checker = painter:GetComponent(class)
    checker:SetDataByTexture(texture(picture), texture("Pen"), painter.brushScale)
    return checker
end

function Page:Update()
    if Input.pointerHeld then
        self:DrawTo(Input.pointerPosition)
    elseif Input.pointerWentUp then
        for _, painter in ipairs(self.painters) do painter:EndDraw() end
        for checker in pairs(self.figures) do checker:EndDraw() end
    end
end

function Page:DrawTo(position)
    local camera = Camera.main
    self.scribble:Drawing(position, camera, self.scribble.renderTexture, true)
    self.line:Drawing(position, camera, self.line.renderTexture)
    self.eraser:Drawing(position, camera, true)
    self.rainbow:Drawing(position, camera)

    for checker, text in pairs(self.figures) do
        checker:Drawing(position)
        if checker.Progress >= enough then
            checker.painter:ShowScribbleComplete()
            text.text = "Done!"
        else
            text.text = string.format("%d%%", checker.Progress * 100)
        end
    end
end

function Page:Reset()
    for _, painter in ipairs(self.painters) do painter:ResetCanvas() end
    for checker, text in pairs(self.figures) do
        checker:Reset()
        text.text = "0%"
    end
end

return Page
