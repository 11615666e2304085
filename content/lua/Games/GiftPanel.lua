-- A gift that has arrived. The box opens when it is tapped, as does its button.
local GiftPanel = require("Games/Activity").For("GiftReceiver")

function GiftPanel:Start()
    self:CallOnClick("DialogPanel/Box", "OnOpenGiftClick")
    self:CallOnClick("DialogPanel/OpenGiftButton", "OnOpenGiftClick")
    self:CallOnClick("DialogPanel/CloseGiftButton", "OnClose")
    self:CallOnClick("OpenBoxPanel/PlayGiftButton", "OnClose")
end

return GiftPanel
