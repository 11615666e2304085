-- Colouring by stirring: the palette, the question before leaving, and the finished picture.
local ColorizePanel = require("Games/Activity").For("ColorizeSlime")

function ColorizePanel:Start()
    self:PickOnClick("StartPanel/Palette", "OnChangeColor")
    self:CallOnClick("StartPanel/FinishPaintingButton", "OnDone")
    self:OnClick("StartPanel/LeavePaintingButton", function() self:Find("CancelPanel"):SetActive(true) end)

    self:OnClick("CancelPanel/Card/StayButton", function() self:Find("CancelPanel"):SetActive(false) end)
    self:LeaveOnClick("CancelPanel/Card/LeaveButton", "OnClose")

    self:CallOnClick("DonePanel/PaintAgainButton", "Init")
    self:OnClick("DonePanel/SaveButton", function() self:AskToKeep("OnSave") end)
    self:OnClick("DonePanel/WallpaperButton", function() self:AskToKeep("OnSetWallpaper") end)
    self:LeaveOnClick("DonePanel/ClosePaintingButton", "OnClose")
end

-- Nothing keeps the picture, and the player must not be left to think that it was kept.
function ColorizePanel:AskToKeep(method)
    self:Call(method)
    self:Find("DonePanel/Note"):SetActive(true)
end

return ColorizePanel
