-- Blocks: pseudo-random integers appended to a table, then summed; each
-- round fills the table afresh.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

local rounds, count = 15, 400000
local seed, total = 42, 0
local b = {}
for _ = 1, rounds do
    b = {}
    for i = 1, count do
        seed = (seed * 1103515245 + 12345) % 2147483648
        b[#b + 1] = seed
    end
    for _, v in ipairs(b) do
        total = total + v
    end
end
print(#b)
print(total)
