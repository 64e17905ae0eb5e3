# Shared helpers of the velortin-calc tests: run the program, compare, count failures.
# The program's command (an emulator and the .exe, or the native binary) is in CLI.
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run <stdin-file> args...: leaves stdout, stderr and the exit status in $work/out, $work/err, $status.
run() {
    local input="$1"
    shift
    "${CLI[@]}" "$@" <"$input" >"$work/out" 2>"$work/err"
    status=$?
}

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect_file <what> <expected-file> <actual-file>
expect_file() {
    if ! cmp -s "$2" "$3"; then
        fail "$1: output differs (expected, then actual):"
        diff "$2" "$3" | head -40 | cat -A
    fi
}

# keys <file>: reads JSON Lines strictly (UTF-8, RFC 8259, no key twice) and prints each
# answer's keys, comma-separated, answers apart by spaces; of CSV, records of as many cells
# as the header, it prints the header.
keys() {
    python3 -c '
import csv, io, json, sys
raw = open(sys.argv[1], "rb").read()
def no(constant):
    raise ValueError(constant)
def once(pairs):
    assert len(set(k for k, _ in pairs)) == len(pairs), pairs
    return [k for k, _ in pairs]
if raw.startswith(b"{"):
    assert raw.endswith(b"\n")
    answers = [json.loads(l.decode(), object_pairs_hook=once, parse_constant=no) for l in raw.split(b"\n")[:-1]]
    print(" ".join(",".join(keys) for keys in answers))
else:
    assert raw.endswith(b"\r\n")
    rows = list(csv.reader(io.StringIO(raw.decode("latin-1"), newline="")))
    assert {len(row) for row in rows} == {len(rows[0])}, rows
    print(",".join(rows[0]))' "$1"
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s)"
        exit 1
    fi
    echo "all passed"
}
