-- The screens' texts in the player's language. They are written in English, which is also the key to the Chinese:
--
--     label.text = Words("Pick a base")
local chinese = {
    -- Home
    ["Make"] = "制作",
    ["Color"] = "涂色",
    ["Guess"] = "猜颜色",
    ["Monster"] = "小怪物",
    ["Squish"] = "弹性",
    ["Delete this slime?"] = "删除这个史莱姆吗？",
    ["It could not be deleted"] = "无法删除",
    ["Keep"] = "保留",
    ["Delete"] = "删除",

    -- Making a slime
    ["Pick a base"] = "选择基底",
    ["Stir until it sets"] = "搅拌到成形",
    ["Pick a color"] = "选择颜色",
    ["Stir the color in"] = "把颜色搅匀",
    ["Pick decorations"] = "选择装饰",
    ["Stir or tap them in"] = "搅一搅，点一点",
    ["Name your slime"] = "给它起个名字",
    ["It could not be saved"] = "无法保存",
    ["Stir!"] = "搅一搅",
    ["None"] = "不要",
    ["My slime"] = "我的史莱姆",
    ["Save"] = "保存",
    ["Red"] = "红色",
    ["Orange"] = "橙色",
    ["Yellow"] = "黄色",
    ["Green"] = "绿色",
    ["Mint"] = "薄荷绿",
    ["Sky"] = "天蓝色",
    ["Blue"] = "蓝色",
    ["Purple"] = "紫色",
    ["Pink"] = "粉色",
}

return function(english)
    local isChinese = VantroEngine.Application.systemLanguage:sub(1, 2) == "zh"
    return isChinese and chinese[english] or english
end
