-- Runs once for each Lua host. The screens are scene objects with scripts of their own, so little is left to do here.

function Main()
end

function OnLevelWasLoaded(_sceneName)
    -- The last scene's textures and sounds stay loaded for as long as a dead script still refers to them.
    collectgarbage()
end
