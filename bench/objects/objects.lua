-- Many small objects, their fields read and updated. The first line is the
-- interpreter's banner, which it prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

local total = 0
for i = 1, 3000000 do
    local p = {x = i, y = i * 2, z = 0}
    p.z = p.x + p.y
    total = total + p.z
end
print(total)
