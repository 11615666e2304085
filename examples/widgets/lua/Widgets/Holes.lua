-- A hole that moves on from gift to gift, and a text whose links call this script.
local Props = require("Widgets/Props")

local gifts = {"Gifts/Pink", "Gifts/Gold", "Gifts/Mint"}

local Holes = Class(require("Toy/Widget"))

function Holes:Start()
    self.spotlight = VantroEngine.GameObject.Find("Canvas").transform:Find("Spotlight").gameObject
    for i, gift in ipairs(gifts) do
        self:OnClick(gift, function()
            Props.Bounce(self:Find(gift .. "/Tile"))
            self:Find("Sheet", "HollowOutMask"):SetTarget(self:Find(gifts[i % #gifts + 1]).transform)
        end)
    end
    self:OnClick("Prize", function()
        Props.Bounce(self:Find("Prize"))
        self.spotlight:SetActive(false)
    end)
end

function Holes:OnCSCall(link)
    if link == "spotlight" then
        -- Over the star, wherever the page has put it.
        self.spotlight.transform.position = self:Find("Prize").transform.position
        self.spotlight:SetActive(true)
    else
        VantroEngine.GameObject.Find("Pager"):GetComponent("PageView"):ShowPage(0)
    end
end

return Holes
