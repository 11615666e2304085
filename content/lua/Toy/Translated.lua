-- Puts every text that the scene file wrote below its object into the player's language.
local Words = require("Toy/Words")

local Translated = Class()

function Translated.Awake(_, gameObject)
    for _, label in ipairs(gameObject:GetComponentsInChildren("Text", true)) do
        label.text = Words(label.text)
    end
end

return Translated
