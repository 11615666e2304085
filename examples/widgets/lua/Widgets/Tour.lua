-- The arrows below the pager. Its dots need no script.
local Tour = Class(require("Toy/Widget"))

function Tour:Start()
    local pager = self:Find("Pager", "PageView")
    self:OnClick("Previous", function() pager:PrevPage() end)
    self:OnClick("Next", function() pager:NextPage() end)
end

return Tour
