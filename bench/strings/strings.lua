-- Strings: many appends to one string, then a search from its end. Lua's
-- strings are immutable, so the appends go to a buffer joined at the end.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

local count, marker = 6000000, 5998000
local buffer, n = {}, 0
for i = 1, count do
    buffer[n + 1] = "item-"
    buffer[n + 2] = tostring(i)
    buffer[n + 3] = ";"
    n = n + 3
    if i == marker then
        n = n + 1
        buffer[n] = "#"
    end
end
local s = table.concat(buffer)
local pos = #s
while s:byte(pos) ~= 35 do pos = pos - 1 end
print(#s)
print(pos)
