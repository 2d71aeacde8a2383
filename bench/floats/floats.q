QELTA [Title: "Floating-point kernel: Mandelbrot escape counts over a grid"]
; Operators have no precedence: every product is bracketed.
width: 450 height: 340 limit: 100
inside: 0 steps: 0
repeat row height [
    ci: (row * 2.4 / height) - 1.2
    repeat col width [
        cr: (col * 3.2 / width) - 2.2
        zr: 0.0 zi: 0.0 n: 0
        while [all [n < limit ((zr * zr) + (zi * zi)) <= 4.0]] [
            t: (zr * zr) - (zi * zi) + cr
            zi: (2.0 * zr * zi) + ci
            zr: t
            n: n + 1
        ]
        steps: steps + n
        if n = limit [inside: inside + 1]
    ]
]
print inside
print steps
