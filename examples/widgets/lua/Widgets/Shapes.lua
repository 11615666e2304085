-- Rounded meshes that change their corners, gradients, and a star that is hit only within its outline.
local Props = require("Widgets/Props")

local Shapes = Class(require("Toy/Widget"))

function Shapes:Start()
    for _, name in ipairs({"Plain", "Marble", "Leaf"}) do
        self:OnClick(name, function() self:Reshape(self:Find(name, "RoundedImage")) end)
    end
    self:OnClick("Star", function() Props.Bounce(self:Find("Star")) end)
    self:OnClick("Shuffle", self.Shuffle)
    self.hue = 0
end

function Shapes:Reshape(image)
    image.RoundEdges = image.RoundEdges < 0.8 and 0.8 or 0.25
    image:UpdateMesh()
    Props.Bounce(image)
end

function Shapes:Shuffle()
    self.hue = self.hue + 0.27
    self:Find("Sunset", "Gradient"):SetColors(Props.Color(self.hue), Props.Color(self.hue + 0.15))
    self:Find("Plain", "RoundedImage"):TweenColor(Props.Color(self.hue + 0.4), 0.3)
    self:Find("Leaf", "RoundedImage"):TweenColor(Props.Color(self.hue + 0.7), 0.3)
end

return Shapes
