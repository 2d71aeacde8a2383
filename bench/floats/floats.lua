-- Floating-point kernel: Mandelbrot escape counts over a grid.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

local width, height, limit = 450, 340, 100
local inside, steps = 0, 0
for row = 1, height do
    local ci = row * 2.4 / height - 1.2
    for col = 1, width do
        local cr = col * 3.2 / width - 2.2
        local zr, zi, n = 0.0, 0.0, 0
        while n < limit and zr * zr + zi * zi <= 4.0 do
            local t = zr * zr - zi * zi + cr
            zi = 2.0 * zr * zi + ci
            zr = t
            n = n + 1
        end
        steps = steps + n
        if n == limit then inside = inside + 1 end
    end
end
print(inside)
print(steps)
