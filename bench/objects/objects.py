# Many small objects, their fields read and updated. The first line is the
# interpreter's banner, which it prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

class Point:
    def __init__(self, x, y):
        self.x = x
        self.y = y
        self.z = 0


total = 0
for i in range(1, 3000001):
    p = Point(i, i * 2)
    p.z = p.x + p.y
    total += p.z
print(total)
