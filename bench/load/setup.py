"""Generates the data text of the load workload, once in the language's
syntax and once as JSON (words and dates become strings there)."""
import json
import random
import sys
from pathlib import Path

out = Path(sys.argv[1])
out.mkdir(parents=True, exist_ok=True)
target = out / "load-data.txt"
if target.exists() and (out / "load-data.json").exists():
    sys.exit(0)

rng = random.Random(42)
WORDS = ["alpha", "beta", "gamma", "delta", "value", "item", "name", "count", "total", "node"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def leaf():
    kind = rng.randrange(5)
    if kind == 0:
        n = rng.randrange(-10**9, 10**9)
        return str(n), n
    if kind == 1:
        d = round(rng.uniform(-1e6, 1e6), 3)
        return repr(d), d
    if kind == 2:
        s = " ".join(rng.choice(WORDS) for _ in range(rng.randrange(1, 5)))
        return '"' + s + '"', s
    if kind == 3:
        w = rng.choice(WORDS) + str(rng.randrange(100))
        return w, w
    d = f"{rng.randrange(1, 29)}-{rng.choice(MONTHS)}-{rng.randrange(1990, 2030)}"
    return d, d


def block(depth):
    texts, items = [], []
    for _ in range(rng.randrange(5, 15)):
        if depth < 4 and rng.random() < 0.3:
            t, v = block(depth + 1)
        else:
            t, v = leaf()
        texts.append(t)
        items.append(v)
    return "[" + " ".join(texts) + "]", items


texts, items = [], []
while sum(len(t) for t in texts) < 13_000_000:
    t, v = block(0)
    texts.append(t)
    items.append(v)
target.write_text("\n".join(texts) + "\n")
(out / "load-data.json").write_text(json.dumps(items))
