-- Sways in the wind by its shear, and shakes when it is touched.
local Object, Time = VantroEngine.Object, VantroEngine.Time

local Flower = Class()

function Flower:Awake(gameObject)
    self.sprite = gameObject:GetComponent("USprite")
    self.shake = 0
    gameObject:GetComponent("SpriteTouch").onDown:AddListener(function() self.shake = 0.9 end)
end

function Flower:Start()
    Thread.Start(function()
        while Object.IsAlive(self.sprite) do
            local wind = 0.3 * math.sin(1.5 * Time.time - 0.5 * self.sprite.transform.position.x)
            self.sprite.skewX = wind + self.shake * math.sin(14 * Time.time)
            self.shake = self.shake * math.exp(-2.5 * Time.deltaTime)
            Thread.WaitFrames(1)
        end
    end)
end

return Flower
