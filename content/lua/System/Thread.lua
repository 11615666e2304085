-- Functions that can wait, so that something that takes time reads from top to bottom:
--
--     self.blinking = Thread.Start(function()
--         lamp:SetActive(true)
--         Thread.WaitSeconds(0.5)
--         lamp:SetActive(false)
--     end)
--     self.blinking:Stop()
--
-- A thread belongs to the Lua host, not to an object: stop it when what it works on goes away.
Thread = {}

local ours = setmetatable({}, {__mode = "k"})

local function afterResume(thread, succeeded, what, seconds)
    if not succeeded then error(debug.traceback(thread, tostring(what)), 0) end
    if coroutine.status(thread) == "dead" then return end
    return what or "NextFrame", seconds
end

-- Runs `body(...)` at once, up to its first wait. The result has `isRunning` and `Stop`, and can be waited for.
function Thread.Start(body, ...)
    if type(body) ~= "function" then error("Thread.Start needs a function", 2) end
    local arguments, count = {...}, select("#", ...)
    local thread = coroutine.create(function() body(unpack(arguments, 1, count)) end)
    ours[thread] = true
    return VantroEngine.RunThread(function(failure)
        return afterResume(thread, coroutine.resume(thread, failure))
    end)
end

-- Its errors point at the line that called one of the functions below.
local function wait(what, seconds)
    if not ours[coroutine.running()] then error("Only a function run by Thread.Start can wait", 3) end
    local failure = coroutine.yield(what, seconds)
    if failure then error(failure, 3) end
end

local function requireNumber(value)
    if type(value) ~= "number" then error("The length of a wait must be a number, not " .. type(value), 3) end
    return value
end

-- Of scaled time.
function Thread.WaitSeconds(seconds)
    wait("Seconds", requireNumber(seconds))
end

-- Whatever the time scale.
function Thread.WaitRealSeconds(seconds)
    wait("RealSeconds", requireNumber(seconds))
end

function Thread.WaitFrames(count)
    for _ = 1, requireNumber(count or 1) do wait("NextFrame") end
end

function Thread.WaitEndOfFrame()
    wait("EndOfFrame")
end

-- For anything with an `isDone`, for another thread, or for a routine that a method returned, which this runs.
function Thread.WaitFor(request)
    if request == nil then error("There is nothing to wait for", 2) end
    wait(request)
end
