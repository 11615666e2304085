-- The monster needs only a way back. Its face is low on the slime, where a wide screen would cut it off, so the view
-- moves down as far as there is slime to show.
local Activity = require("Games/Activity")
local Camera, Vector3 = VantroEngine.Camera, VantroEngine.Vector3

local MonsterPanel = Activity.For("MonsterSlime")

local faceHeight, lowestShown = -1.5, -4.5

local function lookAt(height)
    local camera = Camera.main
    if camera then camera.transform.position = Vector3(0, height, camera.transform.position.z) end
end

function MonsterPanel:Start()
    self:CallOnClick("CloseMonsterButton", "OnClose")
end

function MonsterPanel.Update()
    lookAt(math.clamp(lowestShown + Camera.main.orthographicSize, faceHeight, 0))
end

function MonsterPanel:OnDisable()
    Activity.OnDisable(self)
    lookAt(0)
end

return MonsterPanel
