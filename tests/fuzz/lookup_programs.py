#!/usr/bin/env python3
"""Random programs that rebind, redefine and reshape what their words name,
run by the interpreter and by its plain-lookup build (every word looked up
afresh, no routes, no forms kept for loop bodies): the two must print the
same, or a remembered lookup, route or kept form has gone stale.

Usage: lookup_programs.py INTERPRETER PLAIN_INTERPRETER [--programs N] [--seed S]
A program that tells them apart is kept under the temporary directory
printed, with the difference.
"""
import argparse
import concurrent.futures
import difflib
import os
import random
import subprocess
import sys
import tempfile

VALUES = ["a", "b", "c"]
FUNCTIONS = ["f0", "f1", "f2"]  # fk calls only fj with j < k: no recursion
ALIAS = "g"                     # a function under another name, called from the top only
OBJECTS = ["o", "p"]
CODE = ["k0", "k1"]             # code blocks: no function body runs them
LEAVES = ["c0", "c1"]           # code blocks that call nothing, run inside calls too
LOOP_WORD = "w"                 # counts loops in bodies; no statement makes it global
LOOSE = ["x", "i", LOOP_WORD]   # names that a leaf may find only in the frame of a call
BIND_TARGETS = OBJECTS + ["'a", "'b"]
FIELDS = ["a", "b", "s/a"]      # s: an object inside the object, when it has one
NEW = ["n0", "n1", "n2"]        # names that only `to-word` brings in
OPERATORS = ["+", "-", "*"]
# Operators in the statements of loop bodies: those with a shortcut for two
# numbers, and one without.
LOOP_OPERATORS = ["+", "-", "*", "//", "=", "<>", "<", ">", "<=", ">=", "/"]

# Changes made by a loop's condition between two rounds of its body.
BETWEEN_ROUNDS = ["+: :zz-minus", "-: :zz-plus", "if: :zz-unless", "all: :any", "a: 2.5", "b: 1", "c: none",
                  "a: :zz-head", "zz-v: 0", "f0: func [x] [x * 3]", "r0: func [n] [n]"]

# Every name holds something to begin with; each statement's value is
# shown, or the id of the error it raised.
PRELUDE = """QELTA []
a: 1 b: 2 c: 3
f0: func [x] [x + a] f1: func [x y] [f0 x + y] f2: func [x /r z] [either r [f1 x z] [f0 x]]
r0: func [n] [either n < 1 [a] [1 + r0 n - 1]] s0: func [x /by k] [either by [x * k] [x + a]]
g: :f1
o: make object! [a: 4 b: 5 s: make object! [a: 7] m: func [x] [a + x]] p: make o [a: 6]
k0: [a + 1] k1: [b * 2] c0: [a] c1: [b + 1]
zz-plus: :+ zz-minus: :- zz-head: :head zz-tail: :tail zz-either: :either zz-if: :if zz-unless: :unless
zz-all: :all
zz-show: func [zz-code /local zz-r] [
    set/any 'zz-r try zz-code
    either error? get/any 'zz-r [print ["error" get in disarm get/any 'zz-r 'id]] [print mold get/any 'zz-r]
]
"""


class Program:
    def __init__(self, rng):
        self.rng = rng

    def pick(self, items):
        return self.rng.choice(items)

    def chance(self, p):
        return self.rng.random() < p

    # Expressions; `names` are the words in reach besides the globals, and
    # `calls` the functions the expression may call; objects' methods (which
    # call any function) are called from the top and from code blocks only.
    # Values never hold functions, so that no call comes back round.
    def expr(self, depth, names, calls, methods=False):
        r = self.rng
        if depth <= 0 or r.random() < 0.3:
            return self.pick([str(r.randint(0, 9)), self.pick(VALUES + names), self.pick(VALUES + names)])
        d = depth - 1
        sub = lambda extra=(): self.expr(d, names + list(extra), calls, methods)
        forms = [
            lambda: f"({sub()} {self.pick(OPERATORS)} {sub()})",
            lambda: f"{sub()} {self.pick(OPERATORS)} {sub()}",
            lambda: f"either {sub()} > {sub()} [{sub()}] [{sub()}]",
            lambda: f"{self.pick(OBJECTS)}/{self.pick(FIELDS)}",
            lambda: f"get '{self.pick(VALUES)}",
            lambda: f"use [{self.pick(VALUES)}] [{self.pick(VALUES)}: {sub()} {sub(VALUES)}]",
            lambda: f'do load "{self.pick(VALUES)} + {r.randint(0, 9)}"',
            lambda: f"{self.pick(NEW)}",
        ]
        if calls:
            forms += [
                lambda: f"{self.pick(calls)} {sub()} {sub()}",
                lambda: f"{self.pick(calls)}/r {sub()} {sub()} {sub()}",
            ]
        if methods:
            forms.append(lambda: f"{self.pick(OBJECTS)}/m {sub()}")
        return self.pick(forms)()

    def function(self, calls):
        params = ["x"] + (["y"] if self.chance(0.5) else [])
        spec = list(params)
        if self.chance(0.4):
            spec += ["/r", "z"]
            params += ["r", "z"]
        if self.chance(0.4):
            local = self.pick(VALUES)
            spec += ["/local", local]
            params.append(local)
        body = [self.body_statement(params, calls) for _ in range(self.rng.randint(0, 3))]
        body.append(self.expr(2, params, calls))
        return f"func [{' '.join(spec)}] [{' '.join(body)}]"

    # In a body: an assignment, a loop whose word the frame may lack (the
    # loop then adds it to the frame for the rest of the call), or a leaf
    # run from inside the call, where its words find the frame's.
    def body_statement(self, params, calls):
        counted = lambda: self.assignment(1, params + [LOOP_WORD], calls)
        forms = [
            lambda: self.assignment(2, params, calls),
            lambda: f"repeat {LOOP_WORD} {self.pick([str(self.rng.randint(0, 2)), self.pick(params)])} [{counted()}]",
            lambda: f"foreach {LOOP_WORD} [{self.rng.randint(0, 9)} {self.rng.randint(0, 9)}] [{counted()}]",
            lambda: f"do {self.pick(LEAVES)}",
        ]
        return self.pick(forms)()

    def leaf(self):
        return self.expr(2, LOOSE, [])

    def assignment(self, depth, names, calls, methods=False):
        target = self.pick(VALUES + names)
        value = self.expr(depth, names, calls, methods)
        return f"set '{target} {value}" if self.chance(0.3) else f"{target}: {value}"

    def obj(self):
        field = lambda: self.expr(1, [], FUNCTIONS)
        if self.chance(0.3):
            return f"make {self.pick(OBJECTS)} [a: {field()}]"
        method = f"m: func [x] [{self.body_statement(['x'], FUNCTIONS)} {self.expr(2, ['x'], FUNCTIONS)}]"
        # An operator field: infix among the fields that follow it while the
        # object is made, and in code bound to the object, where it is still
        # looked up from the context the code runs in.
        operator = "+: :zz-minus " if self.chance(0.2) else ""
        inner = f"s: make object! [a: {field()}] " if self.chance(0.7) else ""
        return f"make object! [{operator}a: {field()} b: {field()} {inner}{method}]"

    # A statement of the top level, or of a code block.
    def statement(self):
        r = self.rng
        k = r.randrange(len(FUNCTIONS))
        f, below = FUNCTIONS[k], FUNCTIONS[:k]
        code = self.pick(CODE)
        top = lambda depth: self.expr(depth, [], FUNCTIONS + [ALIAS], methods=True)
        forms = [
            lambda: self.assignment(3, [], FUNCTIONS + [ALIAS], methods=True),
            lambda: f"{f}: {self.function(below)}",
            lambda: f"{f}: {self.function(below)}",
            lambda: f"{f}: :{self.pick(below)}" if below else f"{f}: {top(1)}",
            lambda: f"{f}: {top(1)}",
            lambda: f"{ALIAS}: :{self.pick(FUNCTIONS)}",
            lambda: f"{self.pick(OBJECTS)}: {self.obj()}",
            lambda: f"{self.pick(OBJECTS)}/{self.pick(FIELDS)}: {top(2)}",
            lambda: f"{self.pick(OBJECTS)}/s: {self.pick(OBJECTS)}",
            lambda: f"set in {self.pick(OBJECTS)} '{self.pick(['a', 'b'])} {top(2)}",
            lambda: f"{code}: [{self.assignment(2, [], FUNCTIONS + [ALIAS], methods=True)} {top(2)}]",
            lambda: f"append {code} [{top(2)}]",
            lambda: f"bind {self.pick(CODE + LEAVES)} {self.pick(BIND_TARGETS)}",
            lambda: f"{self.pick(LEAVES)}: [{self.leaf()}]",
            lambda: f"append {self.pick(LEAVES)} [{self.leaf()}]",
            lambda: f"do {self.pick(LEAVES)}",
            lambda: f"do {code}",
            lambda: f"do {code}",
            lambda: f"q: func [x] [do bind {code} 'x] q {top(2)}",
            lambda: f'set to-word "{self.pick(NEW)}" {top(2)}',
            lambda: f"unset '{self.pick(VALUES + NEW)}",
            lambda: f"{self.pick(['+', '-'])}: :zz-{self.pick(['plus', 'minus'])} "
                    f"zz-v: {top(2)} +: :zz-plus -: :zz-minus zz-v",
            lambda: f"repeat i 3 [{self.assignment(2, ['i'], FUNCTIONS, methods=True)}]",
            self.loop,
            self.loop,
            # A built-in that append's body uses, swapped while it runs.
            lambda: f"{self.pick(['head: :zz-tail', 'tail: :zz-head', 'either: :if'])} "
                    f"zz-v: append {self.pick(CODE + LEAVES)} [{self.leaf()}] "
                    f"head: :zz-head tail: :zz-tail either: :zz-either zz-v",
            lambda: top(3),
            lambda: f"{self.pick(FUNCTIONS)} {top(1)} {top(1)}",
            lambda: f"{self.pick(FUNCTIONS)} {top(1)} {top(1)}",
            lambda: f"{self.pick(OBJECTS)}/m {top(1)}",
        ]
        return self.pick(forms)()

    # A loop whose body holds statements that loops keep forms of (plain
    # arithmetic, conditionals) among statements that change what those
    # read: their code, their operators, the words they name.
    def loop(self):
        body = " ".join(self.loop_statement() for _ in range(self.rng.randint(1, 4)))
        restore = "+: :zz-plus -: :zz-minus if: :zz-if either: :zz-either all: :zz-all"
        rounds = self.rng.randint(1, 4)
        loop = self.pick([
            f"repeat i {rounds} [{body}]",
            f"i: 0 while [{self.pick(['all', 'any'])} [i < {rounds} {self.arithmetic(1)}]] [i: i + 1 {body}]",
            # what the body reads changed between two of its rounds
            f"i: 0 while [i: add i 1 if i = 3 [{self.pick(BETWEEN_ROUNDS)}] i <= {rounds + 2}] [{body}]",
        ])
        return f"zz-v: try [{loop}] {restore} zz-v"

    def arithmetic(self, depth):
        r = self.rng
        if depth <= 0 or r.random() < 0.3:
            return self.pick([str(r.randint(0, 9)), "1.5", "i"] + VALUES)
        a, b = self.arithmetic(depth - 1), self.arithmetic(depth - 1)
        form = f"{a} {self.pick(LOOP_OPERATORS)} {b}"
        return f"({form})" if self.chance(0.5) else form

    def loop_statement(self):
        code = self.pick(CODE)
        plain = lambda: f"{self.pick(VALUES)}: {self.arithmetic(3)}"
        # r0 recurses as deep as its argument: a small one
        call = lambda: self.pick([f"{self.pick(VALUES)}: f0 {self.arithmetic(1)} + {self.arithmetic(1)}",
                                  f"{self.pick(VALUES)}: (r0 {self.rng.randint(0, 3)}) + {self.arithmetic(1)}",
                                  f"{self.pick(VALUES)}: s0 {self.arithmetic(1)}",
                                  f"{self.pick(VALUES)}: s0/by {self.arithmetic(1)} {self.arithmetic(1)}"])
        forms = [
            plain,
            plain,
            call,
            lambda: f"{self.pick(['if', 'unless'])} {self.arithmetic(2)} [{plain()}]",
            lambda: f"either {self.arithmetic(2)} [{plain()}] [{self.arithmetic(2)}]",
            lambda: f"if {self.arithmetic(1)} [{self.pick(['break', 'append ' + code + ' [' + plain() + ']'])}]",
            lambda: f"append {code} [{plain()}]",
            lambda: f"poke {code} 1 {self.pick(['1', chr(39) + self.pick(VALUES), '(a * 2)'])}",
            lambda: f"clear {code}",
            lambda: f"do {code}",
            lambda: f"loop 2 {code}",
            lambda: f"{self.pick(['+', '-'])}: :zz-{self.pick(['plus', 'minus'])}",
            lambda: f"{self.pick(['if: :zz-unless', 'either: :zz-if', 'all: :any'])}",
            lambda: f"{self.pick(['all', 'any'])} [{plain()} {self.arithmetic(2)}]",
            lambda: f"{self.pick(VALUES)}: {self.pick([':zz-head', '[1 2]', 'none', '2.5'])}",
            lambda: f"bind {code} {self.pick(BIND_TARGETS)}",
        ]
        return self.pick(forms)()

    def text(self, statements):
        body = "".join(f"zz-show [{self.statement()}]\n" for _ in range(statements))
        return PRELUDE + body


def run(binary, path):
    try:
        done = subprocess.run([binary, path], capture_output=True, timeout=20,
                              env=dict(os.environ, Q2_LOOP_LIMIT="10000"))
        return done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired:
        return "timeout", b"", b""


def output_lines(result):
    return (result[1] + result[2]).decode(errors="replace").splitlines()


# Writes program n and runs it both ways; the difference, empty when alike
# (the program is then removed).
def compare(args, kept, n):
    path = os.path.join(kept, f"program-{n}.q")
    with open(path, "w") as out:
        out.write(Program(random.Random(n)).text(60))
    fast, plain = run(args.interpreter, path), run(args.plain, path)
    if fast == plain and fast[0] != "timeout":
        os.remove(path)
        return []
    diff = difflib.unified_diff(output_lines(plain), output_lines(fast), "plain", "remembered", lineterm="")
    return [f"program {n} ({path}): exit {fast[0]} against {plain[0]}"] + list(diff)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("interpreter")
    parser.add_argument("plain")
    parser.add_argument("--programs", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    kept = tempfile.mkdtemp(prefix="lookup-programs-")
    numbers = range(args.seed, args.seed + args.programs)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        differences = [d for d in pool.map(lambda n: compare(args, kept, n), numbers) if d]
    for lines in differences:
        print("\n".join(lines))
    if not differences:
        os.rmdir(kept)
    print(f"lookup programs: {args.programs - len(differences)} alike, {len(differences)} told apart")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
