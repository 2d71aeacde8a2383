import json
import sys
from pathlib import Path


def leaves(v):
    return sum(leaves(x) for x in v) if isinstance(v, list) else 1


text = (Path(__file__).parent.parent / "out" / "load-data.json").read_text()
data = json.loads(text)
dumped = json.dumps(data)
print(leaves(data), "values")
