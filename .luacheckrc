std = "luajit"
max_line_length = 120
include_files = {"content/**/*.lua", "examples/**/*.lua"}
ignore = {"212/self", "212/_.*"}

-- What the host gives to every script. Classes without a namespace are globals too: list one when a script uses it.
-- The namespaces count as writable, because scripts assign static properties through them.
globals = {"VantroEngine", "Halvork", "SlimeImpl", "SQLiteExtension"}
read_globals = {
    "typeof", "UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat",
    "Class", "Thread", math = {fields = {"clamp", "lerp", "round"}},
    "GameUtils", "Messenger", "PoolManager", "SpriteDrag", "Native2dScreenUtil",
    "AudioManager", "EmitterType", "InputUtil", "Particle2DConfig",
}

files["content/lua/Comm/Main.lua"] = {globals = {"Main", "OnLevelWasLoaded"}}
files["content/lua/Math/Scalar.lua"] = {globals = {"math"}}
files["content/lua/System/Class.lua"] = {globals = {"Class"}}
files["content/lua/System/Thread.lua"] = {globals = {"Thread"}}
