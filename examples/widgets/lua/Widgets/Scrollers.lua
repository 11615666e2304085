-- Fills the carousel and the endless strip. Both count their items after the first layout, which comes after this.
local Props = require("Widgets/Props")

local Scrollers = Class(require("Toy/Widget"))

function Scrollers:Start()
    Props.AddTiles(self:Find("Carousel/Items"), 7, 0.8)
    Props.AddTiles(self:Find("Strip/Items"), 6, 0.3)

    local carousel = self:Find("Carousel", "CenterView")
    carousel.onSelect:AddListener(function() Props.Bounce(carousel.CenterItem:Find("Icon")) end)
end

return Scrollers
