# Strings: many appends to one string, then a search from its end. The first
# line is the interpreter's banner, which it prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")


def main():
    count, marker = 6000000, 5998000
    s = ""
    for i in range(1, count + 1):
        s += "item-"
        s += str(i)
        s += ";"
        if i == marker:
            s += "#"
    print(len(s))
    print(s.rfind("#") + 1)


main()
