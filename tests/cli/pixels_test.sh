#!/usr/bin/env bash
# velortin-calc for an image: pixels on a print worked by hand, the table of named prints,
# the formats read back, and files of several kinds at once (its usage errors are among
# plan_test.sh's).
# Usage: pixels_test.sh <command to run velortin-calc...>
CLI=("$@")
. "$(dirname "$0")/common.sh"
: >"$work/empty"

# The tsv cells of one answer, print_dpi, the crops and image_ppi to one decimal, an empty
# one as -.
cells() {
    run "$work/empty" --format tsv "$@"
    [ "$status" -eq 0 ] || fail "$*: exit status $status: $(head -c 200 "$work/err")"
    awk -F'\t' '{ for (i = 1; i <= NF; i++) if (i == 3 || i == 13 || i == 14 || i == 15)
                      $i = sprintf("%.1f", $i); else if ($i == "") $i = "-"; print }' OFS=' ' "$work/out"
}

# By hand: the need is the smaller of the printer's 720 x 2/7 (or the type's) and the eye's
# 250 dpi at 10 in; the image's longer side along the print's; its pixels over its width on
# the print, full detail at exactly the need; short of it, full detail from 250 x 10 in / ppi
# away.
while IFS='|' read -r expected args; do
    expected=$(echo $expected)
    got=$(cells $args)
    [ "$got" = "$expected" ] || fail "$args: expected '$expected', got '$got'"
done <<'EOF'
6000 4000 205.7 29.17 19.44 inside 16.54 11.69 16.54 11.02 0.00 0.33 0.0 0.0 362.9 true -  | --pixels 6000x4000 --print a3
2000 1500 250.0 8.00 6.00 inside 20.00 16.00 20.00 15.00 0.00 0.50 0.0 0.0 100.0 false 25.00 | --pixels 2000X1500px --print 16x20 --printer continuous
3000 2000 225.0 13.33 8.89 fill 10.00 8.00 10.00 8.00 0.00 0.00 250.0 0.0 250.0 true -   | --pixels 3000x2000 --print 8x10 --fit fill --printer press --resolution 150
1000 1000 125.0 8.00 8.00 inside 4.00 6.00 4.00 4.00 0.00 1.00 0.0 0.0 250.0 true -      | --pixels 1000x1000 --print 4x6 --distance 20in --printer continuous
800 1200 205.7 98.8 148.2 fill 203.2 254.0 203.2 254.0 0.0 0.0 0.0 100.0 100.0 false 63.50 | --pixels 800x1200 --print 10x8in --fit fill --output-units mm --distance-units cm
2500 2000 250.0 10.00 8.00 inside 10.00 8.00 10.00 8.00 0.00 0.00 0.0 0.0 250.0 true -   | --pixels 2500x2000 --print 8x10 --printer continuous
1 1 205.7 0.00 0.00 inside 4.00 6.00 4.00 4.00 0.00 1.00 0.0 0.0 0.2 false 10000.00      | --pixels 1x1 --print 4x6
EOF

# Without a print, a row for each named print, in the order of the names.
run "$work/empty" --format csv --pixels 2000x1500 --printer continuous
printf '%s\r\n' "image_pixels_x,image_pixels_y,print_dpi,largest_print_width,largest_print_height,print,image_ppi,full_detail,full_detail_from" \
    "2000,1500,250.00000000000003,8.00,6.00,4x6,374.99999999999994,true," \
    "2000,1500,250.00000000000003,8.00,6.00,16x20,100,false,25.00" >"$work/expected"
sed -n '1p;2p;6p' "$work/out" >"$work/got"
expect_file "csv without a print" "$work/expected" "$work/got"
[ "$(wc -l <"$work/out")" -eq 11 ] || fail "csv without a print: $(wc -l <"$work/out") lines"

# Files: each answered in order with its name, the bad ones told on stderr; the status is
# the highest (3 for a file that cannot be read, 1 for one that is no image).
convert -size 640x480 xc:gray "$work/wide.png"
convert -size 300x400 xc:gray "$work/tall, odd.jpg"
printf 'not an image' >"$work/notes.txt"
# A PNG's header alone, 1000001 x 2 pixels: more than a print is planned for.
printf '\211PNG\r\n\032\n\0\0\0\rIHDR\0\017\102\101\0\0\0\2' >"$work/huge.png"
run "$work/empty" --format json --print 4x6 --image "$work/wide.png" "$work/gone.png" \
    "$work/notes.txt" "$work/huge.png" "$work/tall, odd.jpg"
[ "$status" -eq 3 ] || fail "files: exit status $status, expected 3"
printf 'velortin-calc: %s: %s\n' "$work/gone.png" "no such file or directory" \
    "$work/notes.txt" "not a PNG, JPEG or TIFF file" "$work/huge.png" \
    "the image is 1000001 x 2 pixels; a print is planned for 1 to 1,000,000 on a side" \
    >"$work/expected"
expect_file "files: messages" "$work/expected" "$work/err"
cp "$work/out" "$work/files.json"
run "$work/empty" --image "$work/notes.txt" "$work/wide.png"
[ "$status" -eq 1 ] && [ "$(head -1 "$work/out")" = "File: $work/wide.png" ] ||
    fail "a file no image: status $status, $(head -1 "$work/out")"
run "$work/empty" --format csv --print a4 --fit fill --image "$work/tall, odd.jpg"
cp "$work/out" "$work/files.csv"
run "$work/empty" --format json --pixels 6000x4000 && cp "$work/out" "$work/table.json"

python3 - "$work" <<'EOF' || fail "json and csv (see above)"
import csv, io, json, sys
w = sys.argv[1]
def expect(what, got, want):
    if got != want:
        print(f"FAIL: {what}: expected {want!r}, got {got!r}"); sys.exit(1)
answers = [json.loads(line) for line in open(f"{w}/files.json", "rb").read().decode("utf-8").splitlines()]
expect("files answered", [a["file"].rsplit("/", 1)[1] for a in answers], ["wide.png", 'tall, odd.jpg'])
expect("a file's answer", [answers[1][k] for k in ("image_pixels_x", "image_pixels_y", "print_width",
       "image_ppi", "full_detail", "full_detail_from")], [300, 400, "4.00", 75, False, "33.33"])
[table] = [json.loads(line) for line in open(f"{w}/table.json")]
expect("named prints", [p["print"] for p in table["prints"]][::9], ["4x6", "letter"])
expect("full detail", [p["full_detail_from"] for p in table["prints"] if p["full_detail"]], [None] * 10)
rows = list(csv.reader(io.StringIO(open(f"{w}/files.csv", newline="").read())))
expect("csv row", [rows[1][0].rsplit("/", 1)[1], rows[1][6]], ['tall, odd.jpg', "fill"])
EOF

finish
