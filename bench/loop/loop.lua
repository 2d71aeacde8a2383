-- Counted loop with integer arithmetic and remainder.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

local total = 0
for i = 1, 7000000 do
    if i % 3 == 0 then
        total = total + i
    end
    total = total + i * i % 7
end
print(total)
