-- The monster needs only a way back.
local MonsterPanel = require("Games/Activity").For("MonsterSlime")

function MonsterPanel:Start()
    self:CallOnClick("CloseMonsterButton", "OnClose")
end

return MonsterPanel
