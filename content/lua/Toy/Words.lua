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

    -- The activities
    ["Paint your slime"] = "给史莱姆涂色",
    ["Leave your painting?"] = "不画了吗？",
    ["Stay"] = "继续画",
    ["Leave"] = "离开",
    ["Beautiful!"] = "真漂亮！",
    ["Again"] = "再来",
    ["Wallpaper"] = "壁纸",
    ["Home"] = "主页",
    ["Pictures cannot be kept on this device"] = "此设备无法保存图片",
    ["What color is hiding?"] = "藏着什么颜色？",
    ["Stir to find out"] = "搅一搅就知道",
    ["Your guess"] = "你猜的是",
    ["You guessed it!"] = "猜对啦！",
    ["Surprise! Not this time"] = "这次没猜中哦",
    ["Next guess in"] = "下次猜颜色还要等",
    ["OK"] = "好的",
    ["Poke me! Pull me!"] = "戳我！拉我！",
    ["A gift for you!"] = "送给你的礼物！",
    ["Open"] = "打开",
    ["A new slime!"] = "新的史莱姆！",
    ["Play"] = "开始玩",
    ["This gift could not be opened"] = "这个礼物打不开",
    ["There is no room to keep this gift"] = "没有空间保存这个礼物",
    ["The toy's folder cannot be written"] = "无法写入玩具的文件夹",
    ["Pick a box"] = "选择礼盒",
    ["Pick a ribbon"] = "选择丝带",
    ["Next"] = "下一步",
}

return function(english)
    local isChinese = VantroEngine.Application.systemLanguage:sub(1, 2) == "zh"
    return isChinese and chinese[english] or english
end
