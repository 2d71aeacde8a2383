#!/usr/bin/env python3
"""Runs console transcripts against the interpreter.

A transcript (tests/lang/*.t) is a list of cases. A line starting with ">> "
is typed at the console; the lines after it, up to the next ">> " line, are
exactly what the console must print for it (standard output and standard
error merged), not counting the prompt. Lines before the first case are free
text, except directives:

    ;; env: NAME=value      set an environment variable for this file
    ;; skip-under-sanitizer  do not run this file in the sanitizer build

Lines starting with ";; " inside a case are comments. Trailing blank lines
of a case are not significant.

Usage: run_transcripts.py BINARY [--sanitizer] [FILE...]
"""
import os
import subprocess
import sys
from pathlib import Path

PROMPT = ">> "
TIMEOUT_SECONDS = 120


def parse(path):
    env, cases, flags = {}, [], set()
    for line in path.read_text(encoding="latin-1").split("\n"):
        if line.startswith(PROMPT):
            cases.append((line[len(PROMPT):], []))
        elif line.startswith(";; env: "):
            name, _, value = line[len(";; env: "):].partition("=")
            env[name.strip()] = value
        elif line.startswith(";; "):
            flags.add(line[3:].strip())
        elif cases:
            cases[-1][1].append(line)
    return env, flags, cases


def trim(lines):
    while lines and lines[-1] == "":
        lines = lines[:-1]
    return lines


def run_file(binary, path, sanitizer):
    env, flags, cases = parse(path)
    if sanitizer and "skip-under-sanitizer" in flags:
        return 0, 0, []
    typed = "".join(text + "\n" for text, _ in cases)
    full_env = dict(os.environ, **env)
    try:
        proc = subprocess.run([binary], input=typed.encode("latin-1"), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, env=full_env, timeout=TIMEOUT_SECONDS,
                              cwd=path.parent)
        output = proc.stdout.decode("latin-1")
    except subprocess.TimeoutExpired:
        return 0, len(cases), [f"{path.name}: timed out after {TIMEOUT_SECONDS}s"]
    # Everything before the first prompt is the banner; each later chunk is
    # what one typed line printed.
    chunks = output.split(PROMPT)[1:]
    passed, failures = 0, []
    for i, (text, expected) in enumerate(cases):
        actual = chunks[i].split("\n") if i < len(chunks) else ["<no output: the console ended>"]
        if trim(actual) == trim(expected):
            passed += 1
        else:
            failures.append(f"{path.name}: >> {text}\n  expected: {trim(expected)!r}\n"
                            f"  actual:   {trim(actual)!r}")
    return passed, len(cases) - passed, failures


def main(argv):
    binary = os.path.abspath(argv[1])
    sanitizer = "--sanitizer" in argv
    files = [Path(a) for a in argv[2:] if a != "--sanitizer"]
    if not files:
        files = sorted((Path(__file__).parent / "lang").glob("*.t"))
    total_passed = total_failed = 0
    for path in files:
        passed, failed, failures = run_file(binary, path.resolve(), sanitizer)
        total_passed += passed
        total_failed += failed
        for f in failures:
            print(f)
    print(f"transcripts: {total_passed} passed, {total_failed} failed")
    return 1 if total_failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
