-- The first script of every Lua state: the tools that all other scripts may take for granted.
require("Math/Scalar")
require("System/Class")
require("System/Thread")
