#!/usr/bin/env bash
# velortin-calc out of memory: the sanitizer's limit on one allocation refuses a block, and
# the program says so with status 3, after the answers it could give.
# Usage: memory_test.sh <velortin-calc> <velortin-calc built with 2 MiB blocks>
programs=([1]="$1" [2]="$2")
. "$(dirname "$0")/common.sh"

printf '1\t0\t2\t2\t24\t36\t8\t10\t720\n' >"$work/line"
{ cat "$work/line"; head -c 3000000 /dev/zero | tr '\0' ','; } >"$work/long"

# Rows: the program's blocks in MiB, the limit in MiB, the input, the lines answered, the
# message, then the arguments. With 1 MiB blocks the read block's spare byte goes over a
# 1 MiB limit, a long line's doubled block over 2 MiB; with 2 MiB blocks the output buffers
# go over 1 MiB.
while IFS='|' read -r blocks limit input answers message args; do
    CLI=("${programs[blocks]}")
    ASAN_OPTIONS=allocator_may_return_null=1:max_allocation_size_mb=$((limit)) run "$work/$(echo $input)" $args
    [ "$status" -eq 3 ] && [ "$(wc -l <"$work/out")" -eq "$answers" ] &&
        [ "$(tail -1 "$work/err")" = "velortin-calc: $(echo $message)" ] ||
        fail "blocks of$blocks MiB, limit of$limit MiB,$args: status $status, $(wc -l <"$work/out") lines, $(tail -1 "$work/err")"
done <<'END'
1 | 1 | line | 0 | out of memory                 | --batch
1 | 2 | long | 1 | out of memory for a long line | --batch
2 | 1 | line | 0 | out of memory                 | --batch
2 | 1 | line | 0 | out of memory                 | 24 36 8 10 720
2 | 1 | line | 0 | out of memory                 | --pixels 60x40
END

finish
