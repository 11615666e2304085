-- The opened box takes the place of the wrapped one.
local OpenBoxPanel = Class(require("Toy/Widget"))

function OpenBoxPanel:OnEnable()
    self:Find("../DialogPanel"):SetActive(false)
    self:Find("../LoadingPanel"):SetActive(false)
end

return OpenBoxPanel
