-- The first script to run on the updated content: the launch screen activates it, and it takes the app from there.
local MainLogic = Class()

function MainLogic:Awake()
    -- The launch has switched it off, and a slime is for all fingers.
    VantroEngine.Input.multiTouchEnabled = true
    VantroEngine.SceneManager.LoadScene("home")
end

return MainLogic
