-- The home scene's slime, as the screens see it: `local slime = Slime.New()`.
local Slime = Class()

Slime.defaultName = "_default"
Slime.ListType = {User = 0, BuiltIn = 1, Hidden = 2}

function Slime:Init()
    self.object = VantroEngine.GameObject.Find("/Slime")
    self.host = self.object:GetComponent("Slimer")
    self.status = self.object:GetComponent("SlimerStatus")
    self.catalogue = self.object:GetComponent("SlimeCatalogue")
end

-- Calls one of `Slimer`'s entry points.
function Slime:Call(method, ...)
    self.object:SendMessage(method, ...)
end

-- For those that write files. False, with the reason logged, if it failed.
function Slime:Try(method, ...)
    local succeeded, reason = pcall(self.Call, self, method, ...)
    if not succeeded then Halvork.Util.LogError(reason) end
    return succeeded
end

-- By name or element. While another change is running, the request is dropped.
function Slime:ChangeTo(slime)
    if not self.status.isChangeInProgress then self:Call("OnChangeSlime", slime) end
end

function Slime.ChosenName()
    return VantroEngine.PlayerPrefs.GetString("slimeName", Slime.defaultName)
end

function Slime:ReturnToChosen()
    self:ChangeTo(Slime.ChosenName())
end

return Slime
