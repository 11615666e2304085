-- One eye of the monster. It stays upright on the slime, follows the finger, and otherwise looks about.
local Vector3, Input, Time = VantroEngine.Vector3, VantroEngine.Input, VantroEngine.Time

local MonsterEye = Class()

local reach = 0.36 -- How far the pupil goes from the middle.
local quickness = 12

function MonsterEye:Awake(gameObject)
    self.socket = gameObject.transform:Find("Socket")
    self.ball = self.socket:Find("Ball")
    self.pupil = self.ball:Find("Pupil")
    self.look = function(seconds) self:Look(seconds) end
end

function MonsterEye:OnEnable()
    LateUpdateBeat:AddListener(self.look)
end

function MonsterEye:OnDisable()
    LateUpdateBeat:RemoveListener(self.look)
end

function MonsterEye:Gaze()
    if not Input.pointerHeld then
        return math.clamp(2 * math.sin(Time.time * 0.9), -0.7, 0.7), 0.5 * math.sin(Time.time * 0.5)
    end
    local finger, eye = Input.pointerPosition, self.ball.position
    local target = VantroEngine.Camera.main:ScreenToWorldPoint(Vector3(finger.x, finger.y, 0))
    local x, y = target.x - eye.x, target.y - eye.y
    local distance = math.max(math.sqrt(x * x + y * y), 1)
    return x / distance, y / distance
end

function MonsterEye:Look(seconds)
    self.socket.eulerAngles = Vector3.zero
    local x, y = self:Gaze()
    self.pupil.localPosition = Vector3.Lerp(self.pupil.localPosition, Vector3(x * reach, y * reach, 0),
        quickness * seconds)
end

return MonsterEye
