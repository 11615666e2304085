-- The pickers for a gift's box and ribbon. Nothing opens them while giving is switched off.
local GiftCreatePanel = require("Games/Activity").For("GiftCreator")

function GiftCreatePanel:Start()
    self:PickOnClick("BoxColorPanel/Colors", "OnChangeBoxColor")
    self:CallOnClick("BoxColorPanel/BoxColorNextButton", "OnChangeBoxColorNext")
    self:PickOnClick("RibbonColorPanel/Colors", "OnChangeRibbonColor")
    self:CallOnClick("RibbonColorPanel/RibbonColorNextButton", "OnChangeRibbonColorNext")
end

return GiftCreatePanel
