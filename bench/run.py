#!/usr/bin/env python3
"""Compares the interpreter with its peers on each workload in bench/.

A workload is a folder bench/<name>/ holding the same program in several
languages: <name>.q (ours), <name>.py, <name>.lua, <name>.tcl, <name>.pl,
and optionally setup.py, run once to generate input data into bench/out/.
A <name>.c file, where there is one, is compiled with -O2 as the floor.
A folder may also hold `ours.cmd`: a command line (with {build} and {out}
placeholders) used instead of running <name>.q.

Implementations run alternately (A B C A B C ...), a warm-up round first,
then ROUNDS counted rounds; their outputs must agree. For each workload the
median wall time, CPU time and peak memory are printed with the ratios
ours/peer, then the geometric means of the ratios.

Every run is held to one CPU, the same for all implementations: BENCH_CPU,
else the first this process may use (this process holds itself to it, and
the runs inherit it). On a machine whose CPUs run at different speeds
(virtual ones can differ by half), the CPU a run lands on would otherwise
weigh more than the implementation.

Usage: run.py QELTA_BINARY [WORKLOAD...]
"""
import math
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROUNDS = int(os.environ.get("BENCH_ROUNDS", "5"))
BENCH = Path(__file__).resolve().parent
OUT = BENCH / "out"
CPU = int(os.environ.get("BENCH_CPU", min(os.sched_getaffinity(0))))
PEERS = [("python", ".py", ["python3"]), ("lua", ".lua", ["lua5.4"]),
         ("tcl", ".tcl", ["tclsh"]), ("perl", ".pl", ["perl"])]


def measure(cmd, cwd):
    """Runs cmd once, returning (wall, cpu, peak_mb, stdout).

    The command runs under GNU time, which forks it from a small process:
    a child forked from this Python process would report Python's own
    resident size as its floor."""
    with tempfile.NamedTemporaryFile(mode="r") as report:
        timed = ["/usr/bin/time", "-f", "%M %U %S", "-o", report.name] + cmd
        start = time.perf_counter()
        proc = subprocess.run(timed, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        wall = time.perf_counter() - start
        if proc.returncode != 0:
            raise RuntimeError(f"{' '.join(cmd)} failed: {proc.stderr.decode(errors='replace')[-500:]}")
        peak_kb, user, system = report.read().split()[-3:]
    return wall, float(user) + float(system), int(peak_kb) / 1024.0, proc.stdout


def implementations(name, binary):
    folder = BENCH / name
    build = Path(binary).resolve().parent
    custom = folder / "ours.cmd"
    if custom.exists():
        ours = shlex.split(custom.read_text().strip().format(build=build, out=OUT))
    else:
        ours = [str(Path(binary).resolve()), str(folder / f"{name}.q")]
    found = [("qelta", ours)]
    for peer, suffix, interpreter in PEERS:
        script = folder / f"{name}{suffix}"
        if script.exists():
            found.append((peer, interpreter + [str(script)]))
    c_source = folder / f"{name}.c"
    if c_source.exists():
        program = OUT / f"{name}-c"
        subprocess.run(["cc", "-O2", "-o", str(program), str(c_source)], check=True)
        found.append(("c -O2", [str(program)]))
    return found


def bench(name, binary):
    folder = BENCH / name
    if (folder / "setup.py").exists():
        subprocess.run([sys.executable, str(folder / "setup.py"), str(OUT)], check=True)
    impls = implementations(name, binary)
    results = {label: [] for label, _ in impls}
    outputs = {}
    for round_no in range(ROUNDS + 1):
        for label, cmd in impls:
            wall, cpu, peak, out = measure(cmd, folder)
            outputs.setdefault(label, out)
            if round_no > 0:
                results[label].append((wall, cpu, peak))
    reference = outputs["qelta"]
    for label, out in outputs.items():
        if out != reference:
            raise RuntimeError(f"{name}: output of {label} differs from ours:\n"
                               f"  ours: {reference[:200]!r}\n  {label}: {out[:200]!r}")
    return {label: tuple(statistics.median(r[i] for r in runs) for i in range(3))
            for label, runs in results.items()}


def main(argv):
    os.sched_setaffinity(0, {CPU})
    binary = argv[1]
    names = argv[2:] or sorted(p.name for p in BENCH.iterdir() if p.is_dir() and p.name != "out"
                               and not p.name.startswith(("_", ".")))
    OUT.mkdir(exist_ok=True)
    ratios = {}
    print(f"{'workload':10} {'impl':8} {'wall s':>8} {'cpu s':>8} {'peak MB':>8}"
          f" {'wall ratio':>10} {'cpu ratio':>9} {'mem ratio':>9}")
    for name in names:
        medians = bench(name, binary)
        ours = medians["qelta"]
        for label, (wall, cpu, peak) in medians.items():
            wall_ratio = ours[0] / wall if label != "qelta" else 1.0
            cpu_ratio = ours[1] / cpu if label != "qelta" and cpu > 0 else 1.0
            mem_ratio = ours[2] / peak if label != "qelta" else 1.0
            if label != "qelta":
                ratios.setdefault(label, []).append((wall_ratio, mem_ratio))
            print(f"{name:10} {label:8} {wall:8.3f} {cpu:8.3f} {peak:8.1f}"
                  f" {wall_ratio:10.2f} {cpu_ratio:9.2f} {mem_ratio:9.2f}")
    print()
    for label, rs in ratios.items():
        geo_wall = math.exp(sum(math.log(w) for w, _ in rs) / len(rs))
        geo_mem = math.exp(sum(math.log(m) for _, m in rs) / len(rs))
        print(f"geometric mean ours/{label}: time {geo_wall:.2f}, memory {geo_mem:.2f}"
              f" over {len(rs)} workload(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
