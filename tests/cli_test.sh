#!/usr/bin/env bash
# Command-line behaviour: banner, version and usage texts, exit statuses,
# --do, scripts given with -s or as the first plain argument, missing
# scripts, and the extra module of start-up.
# Usage: cli_test.sh path/to/qelta-view
set -uo pipefail
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

banner='QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)'
usage='Usage: qelta-view [options] [script]
  -s file   run script
  -q        quiet
  --do code run code'
failures=0

# check NAME EXPECTED-STATUS EXPECTED-OUTPUT COMMAND...: runs the command with
# stdout and stderr merged and no input, and compares both.
check() {
  local name=$1 want_status=$2 want_output=$3
  shift 3
  local output status
  output=$("$@" 2>&1 </dev/null)
  status=$?
  if [[ $status != "$want_status" || "$output" != "$want_output" ]]; then
    failures=$((failures + 1))
    printf 'FAIL %s\n  status %s, expected %s\n  output:\n%s\n  expected:\n%s\n' \
      "$name" "$status" "$want_status" "$output" "$want_output"
  fi
}

cat >hello.q <<'Q'
QELTA [Title: "Hello" title: %hello.q]
print "hello from the script"
probe system/script/title
Q
cat >plain.q <<'Q'
probe system/script/title
Q
cat >untitled.q <<'Q'
QELTA [Author: "x"]
probe system/script/title
probe system/script/header
Q
cat >failing.q <<'Q'
print "before"
1 = :nowhere
print "after"
Q
cat >stopping.q <<'Q'
print "module runs"
:nowhere
Q

check "no arguments: the console" 0 "$banner
>> " "$bin"
check "-v" 0 "$banner
QELTA/View 2.7.8.3.1 (demo21-2026-11-14)" "$bin" -v
check "--version" 0 "$banner
QELTA/View 2.7.8.3.1 (demo21-2026-11-14)" "$bin" --version
check "-h" 0 "$banner
$usage" "$bin" -h
check "--help after skipped options" 0 "$banner
$usage" "$bin" -q --unknown --help
check "-q alone" 0 "$banner" "$bin" -q
check "--quiet alone" 0 "$banner" "$bin" --quiet
check "-s without a file" 0 "$banner" "$bin" -s
check "--do without code" 0 "$banner" "$bin" --do
check "--do" 0 "$banner
true" "$bin" --do 'print 1 = 1'
check "--do empty" 0 "$banner" "$bin" --do ''
check "--do with an error" 0 "$banner
** Script error: not-defined nowhere " "$bin" --do ':nowhere'
check "--do halt" 0 "$banner" "$bin" --do 'halt print "not reached"'
check "--do quit" 0 "$banner" "$bin" --do 'quit print "not reached"'
check "options are case-sensitive" 0 "$banner" "$bin" -V
check "-s script with a header" 0 "$banner
hello from the script
%hello.q" "$bin" -s hello.q
check "first plain argument is the script" 0 "$banner
hello from the script
%hello.q" "$bin" -q hello.q -v
check "script without a header" 0 "$banner
\"Untitled\"" "$bin" plain.q
check "script with a header but no title" 0 "$banner
\"Untitled\"
[Author: \"x\"]" "$bin" untitled.q
check "an error ends the script with status 0" 0 "$banner
before
** Script error: not-defined nowhere " "$bin" failing.q
check "missing script" 1 "$banner
** Script error: cannot-open missing.q " "$bin" -s missing.q
check "missing script as plain argument" 1 "$banner
** Script error: cannot-open nope/missing.q " "$bin" nope/missing.q
check "extra module that stops" 0 "module runs
** module stopping.q stopped: not-defined nowhere 
$banner" env Q2_EXTRA_MODULE=stopping.q "$bin" -q
check "missing extra module" 1 "** Script error: cannot-open gone.q " env Q2_EXTRA_MODULE=gone.q "$bin" -q

# Piped input is read in pieces of at most 8191 bytes: a longer line is
# evaluated as several lines, each with its own prompt and result.
long_line=$(printf '1 %.0s' {1..4500})
output=$(printf '%s\n2\n' "$long_line" | "$bin" 2>&1)
if [[ "$output" != "$banner"$'\n>> == 1\n>> == 1\n>> == 2\n>> ' ]]; then
  failures=$((failures + 1))
  printf 'FAIL long piped line\n  got: %s\n' "${output:0:300}"
fi

# On a terminal the console edits lines and recalls earlier ones (the up
# arrow brings back "x: 1 + 2"); the end of input ends it with status 0.
terminal=$(python3 - "$bin" <<'PY'
import os, pty, select, sys, time
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], [sys.argv[1]])
def drain(seconds=1.0):
    out, end = b"", time.time() + seconds
    while time.time() < end:
        if select.select([fd], [], [], 0.05)[0]:
            try:
                out += os.read(fd, 4096)
            except OSError:
                break
    return out
output = drain()
for keys in (b"x: 1 + 2\r", b"x * 10\r", b"\x1b[A\x1b[A\r", b"\x04"):
    os.write(fd, keys)
    output += drain()
status = os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])
results = [line for line in output.decode().split("\r\n") if line.startswith("== ")]
print(" ".join(results), "exit", status)
PY
)
if [[ "$terminal" != "== 3 == 30 == 3 exit 0" ]]; then
  failures=$((failures + 1))
  printf 'FAIL terminal console\n  got: %s\n' "$terminal"
fi

if [[ $failures -gt 0 ]]; then
  echo "command line: $failures failed"
  exit 1
fi
echo "command line: all passed"
