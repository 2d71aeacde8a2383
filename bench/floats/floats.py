# Floating-point kernel: Mandelbrot escape counts over a grid. The first line
# is the interpreter's banner, which it prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

width, height, limit = 450, 340, 100
inside = 0
steps = 0
for row in range(1, height + 1):
    ci = row * 2.4 / height - 1.2
    for col in range(1, width + 1):
        cr = col * 3.2 / width - 2.2
        zr = zi = 0.0
        n = 0
        while n < limit and zr * zr + zi * zi <= 4.0:
            t = zr * zr - zi * zi + cr
            zi = 2.0 * zr * zi + ci
            zr = t
            n += 1
        steps += n
        if n == limit:
            inside += 1
print(inside)
print(steps)
