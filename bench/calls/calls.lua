-- Many calls of small functions, with and without an optional argument.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

local function add3(a, b, c)
    return a + b + c
end

local function scale(x, by)
    if by then return x * by end
    return x
end

local total = 0
for i = 1, 3500000 do
    total = total + add3(i, 1, 2)
    total = total + scale(i)
    total = total + scale(i, 3)
end
print(total)
