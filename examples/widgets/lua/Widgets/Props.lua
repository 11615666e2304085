-- What the pages have in common: bright colours, tiles to fill a row with, and a bounce.
local Vector3, Resources = VantroEngine.Vector3, VantroEngine.Resources

local icons = {"Heart", "Star", "Drop", "Smile", "Gift", "Sparkle", "Palette"}

local Props = {}

function Props.Color(hue)
    return VantroEngine.Color.HSVToRGB(hue % 1, 0.6, 0.9)
end

function Props.AddTiles(parent, count, firstHue)
    local template = Resources.Load("Widgets/Tile", typeof(VantroEngine.GameObject))
    local tiles = {}
    for i = 1, count do
        local tile = VantroEngine.Object.Instantiate(template, parent.transform)
        tile.name = parent.name .. i
        tile:GetComponent("Image").color = Props.Color(firstHue + i * 0.12)
        tile.transform:Find("Icon"):GetComponent("Image").sprite =
            Resources.Load("UI/Icons/" .. icons[i], typeof(VantroEngine.Sprite))
        tiles[i] = tile.transform
    end
    return tiles
end

function Props.Bounce(object)
    object.transform.localScale = Vector3(1.3, 0.7, 1)
    object.transform:TweenScale(Vector3.one, 0.8):SetEase(VantroEngine.Ease.OutElastic)
end

return Props
