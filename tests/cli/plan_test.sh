#!/usr/bin/env bash
# velortin-calc's named values: sizes by name, fitting, the scanner's limit, the formats
# and bad values. JSON and CSV are read back with Python's own parsers.
# Usage: plan_test.sh <command to run velortin-calc...>
CLI=("$@")
. "$(dirname "$0")/common.sh"
: >"$work/empty"

# tsv <columns> args...: the given columns of the tsv answer, tabs as spaces. Columns: 1-7
# the seven texts, then fit, print w h, image w h, border x y, crop x y, largest w h, warning.
tsv() {
    local columns="$1"
    shift
    run "$work/empty" --format tsv "$@"
    [ "$status" -eq 0 ] || fail "$* --format tsv: exit status $status: $(head -c 200 "$work/err")"
    cut -f "$columns" "$work/out" | tr '\t' ' '
}
# table <columns> <fixed args...>: lines of "expected | args" on stdin.
table() {
    local columns="$1" expected args got
    shift
    while IFS='|' read -r expected args; do
        expected=$(echo $expected)
        got=$(tsv "$columns" "$@" $args)
        [ "$got" = "$expected" ] || fail "$* $args: expected '$expected', got '$got'"
    done
}

# Each named size once, in millimetres; a square original keeps the print as named.
table 1-2 <<'EOF'
36.0 24.0    | --original 35mm
24.0 18.0    | --original half
30.2 16.7    | --original aps
56.0 41.5    | --original 645
56.0 56.0    | --original 6x6
56.0 70.0    | --original 6x7
56.0 84.0    | --original 6x9
101.6 127.0  | --original 4x5
127.0 177.8  | --original 5x7
203.2 254.0  | --original 8x10
0.8 0.6      | --original 0.8x0.6mm
EOF
table 9-10 --original 10x10mm --output-units mm <<'EOF'
101.6 152.4  | --print 4x6
127.0 177.8  | --print 5x7
203.2 254.0  | --print 8x10
279.4 355.6  | --print 11x14
406.4 508.0  | --print 16x20
148.0 210.0  | --print a5
210.0 297.0  | --print a4
297.0 420.0  | --print a3
420.0 594.0  | --print a2
215.9 279.4  | --print letter
EOF

# Fitting, worked by hand: output width and height, print as laid, image, border and crop
# on each side. Landscape, portrait (also onto a print named landscape) and square.
table 3,4,9-16 --output-units mm <<'EOF'
254.0 169.3 254.0 203.2 254.0 169.3 0.0 16.9 0.0 0.0 | --original 35mm --print 8x10
304.8 203.2 254.0 203.2 254.0 203.2 0.0 0.0 3.0 0.0  | --original 35mm --print 8x10 --fit fill
297.0 371.3 297.0 420.0 297.0 371.3 0.0 24.4 0.0 0.0 | --original 6x7 --print a3 --fit inside
336.0 420.0 297.0 420.0 297.0 420.0 0.0 0.0 3.3 0.0  | --original 6x7 --print a3 --fit fill
169.3 254.0 203.2 254.0 169.3 254.0 16.9 0.0 0.0 0.0 | --original 24x36mm --print 10x8in
203.2 203.2 203.2 254.0 203.2 203.2 0.0 25.4 0.0 0.0 | --original 6x6 --print 8x10
254.0 254.0 203.2 254.0 203.2 254.0 0.0 0.0 5.6 0.0  | --original 6x6 --print 8x10 --fit fill
EOF

# Planned values give the window's results for the same values typed in.
while IFS='|' read -r planned positional; do
    a=$(tsv 1-7 $planned)
    b=$(tsv 1-7 $positional)
    [ -n "$a" ] && [ "$a" = "$b" ] || fail "$planned: '$a', but $positional gives '$b'"
done <<'EOF'
--original 35mm --print 8x10                             | 36 24 10 10 720
--original 6x7 --print a3 --fit fill --output-units mm   | --output-units mm 56 70 336 10 720
--output-width 203.2mm --distance 25.4cm --resolution 1,440 --printer press --output-units mm --distance-units cm | --output-units mm --distance-units cm --printer press 24 36 203.2 25.4 1,440
--distance 0.9mm --distance-units mm                     | --distance-units mm 24 36 8 0.9 720
EOF
[ "$(tsv 1-7 24 36 8 10 720)" = "$(tsv 1-7 --resolution 720)" ] || fail "start-up values differ"

# The scanner: the warning on stderr with status 0, the largest print in the answer.
# 20 in at 250 dpi (the eye's limit) is 5000 pixels over 36 mm: 3527.8 dpi; 2400 dpi
# reaches 20 x 2400 / 3527.8 = 13.61 in.
run "$work/empty" --original 35mm --print 16x20 --printer continuous --scanner 2400
[ "$status" -eq 0 ] || fail "scanner: exit status $status"
printf 'velortin-calc: warning: the scan needs 3527.8 dpi, more than the scanner'"'"'s 2400 dpi; the largest print at full detail is 13.61 x 9.07 in\n' >"$work/expected"
expect_file "scanner: warning" "$work/expected" "$work/err"
[ "$(tail -1 "$work/out")" = "Largest print at 2400 dpi: 13.61 x 9.07 in" ] || fail "scanner: got $(tail -1 "$work/out")"
[ "$(tsv 8- --original 35mm --print 16x20 --printer continuous --scanner 3600)" = \
  "inside 20.00 16.00 20.00 13.33 0.00 1.33 0.0 0.0 20.41 13.61 " ] || fail "scanner 3600 in tsv"
[ -s "$work/err" ] && fail "scanner 3600: expected no warning, got $(cat "$work/err")"

# The scanner's setting, worked by hand: the smallest step at or above the need, then the
# resize to the scan's pixels, scan dpi / setting. A 6x7 frame filling A3 needs 1234.3 dpi:
# 4000 divides into 4000, 2000, 1000, 800...; 4800 into 2400, 1600, 1200...; 3989 (a prime)
# only into itself and 1; a dpi that is no whole number is its one step; a list counts in
# any order, from 1 to 1,000,000, up to 64 of them, and the last given counts. An inch at
# 0.5 to 57 dpi needs that many dpi: on 4000 those fall on either side of its root (1, 2,
# 50, 80); 240, which comes out exact, is its own step. Above every step there is no
# setting, and the largest counts as optical.
a3="--original 6x7 --print a3 --fit fill"
one="--printer continuous --input-units in 1 1 1 10"
steps=--scanner-steps
while IFS='|' read -r expected args; do
    expected=$(echo $expected)
    run "$work/empty" $args
    got=$(tail -1 "$work/out")
    [ "$got" = "$expected" ] || fail "$args: expected '$expected', got '$got'"
done <<EOF
Scan at 2000 dpi, then resize to 2721 x 3402 pixels (61.71%)   | $a3 --scanner 4000
Scan at 1600 dpi, then resize to 2721 x 3402 pixels (77.14%)   | $a3 --scanner 4800
Scan at 3989 dpi, then resize to 2721 x 3402 pixels (30.94%)   | $a3 --scanner 3989
Scan at 1300.5 dpi, then resize to 2721 x 3402 pixels (94.91%) | $a3 --scanner 1300.5
Scan at 4000.5 dpi, then resize to 2721 x 3402 pixels (30.85%) | $a3 --scanner 4000.5
Scan at 1800 dpi, then resize to 2721 x 3402 pixels (68.57%)   | $a3 $steps 3600,900,900,1800
Scan at 1000000 dpi, then resize to 2721 x 3402 pixels (0.12%) | $a3 $steps 900,1000000
Scan at 1235 dpi, then resize to 2721 x 3402 pixels (99.94%)   | $a3 $steps $(seq -s, 1200 1263)
Scan at 7200 dpi, then resize to 2721 x 3402 pixels (17.14%)   | $a3 $steps 1300,1400 $steps 7200
Largest print at 1000 dpi: 10.72 x 13.40 in                    | $a3 $steps 7200 $steps 900,1000
Scan at 1 dpi, then resize to 1 x 1 pixels (50.00%)            | $one 0.5 --scanner 4000
Scan at 0.5 dpi, then resize to 1 x 1 pixels (100.00%)         | $one 0.5 --scanner 0.5
Scan at 2 dpi, then resize to 2 x 2 pixels (75.00%)            | $one 1.5 --scanner 4000
Scan at 50 dpi, then resize to 45 x 45 pixels (90.00%)         | $one 45 --scanner 4000
Scan at 80 dpi, then resize to 57 x 57 pixels (71.25%)         | $one 57 --scanner 4000
Scan at 240 dpi, then resize to 240 x 240 pixels (100.00%)     | $one 240 --scanner 240
Scan at 240 dpi, then resize to 240 x 240 pixels (100.00%)     | $one 240 --scanner 480
Scan at 240 dpi, then resize to 240 x 240 pixels (100.00%)     | $one 240 $steps 480,240
Scan at 1 dpi, then resize to 1 x 1 pixels (50.00%)            | $one 0.5 $steps 3,1
Scan at 2500 dpi, then resize to 2160 x 3240 pixels (91.44%)   | --target 4k --scanner 5000
EOF

# Targets, worked by hand: the original's longer side along the frame's; inside, the
# smaller of the frame's pixels over the original's sides, fill the larger; a long side of
# N pixels over the original's longer side. The archive's is 4000 px under 5 in, 6000 px
# under 10 in (4x5 in is 5 in, not under), 8000 px from there. Columns: the input texts,
# the scan resolution and pixels, the target.
table 1-5 <<'EOF'
56.0 70.0 979.7 2160 x 2700 4k              | --original 6x7 --target 4k
56.0 70.0 1393.4 3072 x 3840 4k             | --original 6x7 --target 4k --fit fill
36.0 24.0 1143.0 1620 x 1080 hd             | --original 35mm --target hd
36.0 24.0 2822.2 4000 x 2667 archive        | --original 35mm --target archive
101.6 126.7 801.6 3206 x 4000 archive       | --original 4x4.99in --target archive
101.6 127.0 1200.0 4800 x 6000 archive      | --original 4x5 --target archive
127.0 177.8 857.1 4286 x 6000 archive       | --original 5x7 --target archive
203.2 254.0 800.0 6400 x 8000 archive       | --original 8x10 --target archive
24.0 36.0 4233.3 4000 x 6000 6000px         | --target 6000px
36.0 24.0 705.6 1000 x 667 1000x1000px      | --original 35mm --target 1000x1000px
24.0 36.0 2116.7 2000 x 3000 3000x2000px    | --target 3000x2000px --fit fill
36.0 24.0 1.1 2 x 1 3x1px                   | --original 35mm --target 3x1px
36.0 24.0 1410.4 1999 x 1333 1999px         | --original 35mm --target 1999px
EOF

# Each lab's printer is its type at its resolution: 5 in away the eye sees 500 dpi, so the
# printer's resolution decides.
while IFS='|' read -r lab given; do
    a=$(tsv 1-7 --original 35mm --print 8x10 --distance 5in --printer $lab)
    b=$(tsv 1-7 --original 35mm --print 8x10 --distance 5in $given)
    [ -n "$a" ] && [ "$a" = "$b" ] || fail "--printer $lab: '$a', but $given gives '$b'"
done <<'EOF'
frontier | --printer continuous --resolution 300
noritsu  | --printer continuous --resolution 320
lightjet | --printer continuous --resolution 300
lambda   | --printer continuous --resolution 400
chromira | --printer continuous --resolution 300
EOF

# The whole key set of each kind of answer, in order: the keys of each JSON answer (apart
# by spaces), and the CSV header. A new key goes into its group, a new kind is a row. A
# target's answer (RT) has no output rows.
N=scan_dpi,pixels_x,pixels_y,megapixels,bytes_8bit,bytes_16bit
R=input_width,input_height,output_width,output_height,viewing_distance,scan_resolution,scan_pixels,$N
RT=input_width,input_height,scan_resolution,scan_pixels,$N
P=fit,print_width,print_height,image_width,image_height,border_x,border_y,crop_x,crop_y
TG=target,target_pixels_x,target_pixels_y
S=scanner_dpi,largest_print_width,largest_print_height
T=scan_setting_dpi,resize_percent
E=error,field,text
I=image_pixels_x,image_pixels_y,print_dpi,largest_print_width,largest_print_height
D=image_ppi,full_detail,full_detail_from
convert -size 30x20 xc:gray "$work/image.png"
printf '1\t0\t2\t2\t24\t36\t8\t10\t%s\n' 720 7200 0 >"$work/kinds"
printf '1\t9\t2\t2\t24\t36\t8\t10\t720\n' >>"$work/kinds"
while IFS='|' read -r expected args; do
    run "$work/kinds" $args
    [ "$(keys "$work/out")" = "$(echo $expected)" ] || fail "$args: keys expected '$expected', got '$(keys "$work/out")'"
done <<EOF
$R                            | --format json 24 36 8 10 720
$R,$P                         | --format json --original 35mm --print 8x10
$R,$S,$T                      | --format json --scanner 4000 24 36 8 10 720
$R,$P,$S,warning              | --format json --original 6x7 --print a3 --fit fill --scanner 1000
$R,printer,$P                 | --format json --printer frontier --original 35mm --print 8x10
$RT,$TG,scanner_dpi,$T        | --format json --target 4k --scanner 4000
$RT,$TG,scanner_dpi,warning   | --format json --target archive --scanner-steps 900,1000
$RT,$TG                       | --format json --target hd --printer lambda
$E                            | --format json 24 36 -5 10 720
$R $R $E invalid              | --batch --format json
$R,$S,$T $R,$S,warning $E invalid | --batch --format json --scanner-steps 2000,1000
$R,$E,invalid                 | --format csv 24 36 8 10 720
$R,$P,$E,invalid              | --format csv --print a4
$R,$S,$T,warning,$E,invalid   | --batch --format csv --scanner 2000
$R,$P,$S,$T,warning,$E,invalid | --format csv --print a4 --scanner 4000
$RT,$TG,scanner_dpi,$T,warning,$E,invalid | --format csv --target 100px --scanner 4000
$I,prints                     | --format json --pixels 60x40
${I/,print_dpi/,printer,print_dpi},prints | --format json --pixels 60x40 --printer noritsu
$I,$P,$D                      | --format json --pixels 60x40 --print a4
file,$I,$P,$D file,$I,$P,$D | --format json --image $work/image.png $work/image.png --print a4
$I,print,$D                   | --format csv --pixels 60x40
file,$I,$P,$D                 | --format csv --image $work/image.png --print a4
EOF
run "$work/kinds" --batch --scanner 2000
[ "$(cat "$work/err")" = "velortin-calc: line 2: warning: the scan needs 2116.7 dpi, more than the scanner's 2000 dpi; the largest print at full detail is 7.56 x 11.34 in" ] ||
    fail "batch warning: $(cat "$work/err")"

# JSON of a result, a rejection, and odd bytes; CSV quoting.
printf '1\t0\t2\t2\t24\t36\t8\t10\t1\001\351\303\251"\\\r\n\t\n1\t0\t2\t2\t24\t36\t8\t10\t720\n' >"$work/odd"
run "$work/empty" --format json --original 35mm --print 8x10 --scanner 1000 && cp "$work/out" "$work/result"
run "$work/empty" --format json 24 36 -5 10 720 && echo "$status" >"$work/rejected_status" && cp "$work/out" "$work/rejected"
run "$work/odd" --batch --format json && cp "$work/out" "$work/odd_json"
run "$work/odd" --batch --format csv && cp "$work/out" "$work/odd_csv"
run "$work/empty" --format csv 24 36 $'8,"\r\n' 10 720 && cp "$work/out" "$work/quoted"
run "$work/empty" --format json --original 6x7 --target 4k --scanner 4000 --printer lambda &&
    cp "$work/out" "$work/target"
run "$work/empty" --format json --original 4x5 --target archive && cp "$work/out" "$work/archive"
run "$work/empty" --format json --printer lambda && cp "$work/out" "$work/lab"
python3 - "$work" <<'EOF' || fail "json and csv (see above)"
import csv, io, json, sys
w = sys.argv[1]
def lines(name):
    return [json.loads(l.decode()) for l in open(f"{w}/{name}", "rb").read().split(b"\n") if l]
def expect(what, got, want):
    if got != want:
        print(f"FAIL: {what}: expected {want!r}, got {got!r}"); sys.exit(1)
[r] = lines("result")
expect("result numbers", [r[k] for k in ("pixels_x", "pixels_y", "megapixels", "bytes_8bit", "bytes_16bit")],
       [2057, 1371, 2.820147, 8460441, 16920882])
expect("scan_dpi", abs(r["scan_dpi"] - 254.0005 / 36 * 720 * 2 / 7) < 1e-9, True)
expect("result texts", [r[k] for k in ("scan_resolution", "scan_pixels", "fit", "border_y", "largest_print_width")],
       ["1451.4", "2057 x 1371", "inside", "0.67", "6.89"])
expect("result warning", r["warning"], "the scan needs 1451.4 dpi, more than the scanner's 1000 dpi")
expect("rejection", lines("rejected"), [{"error": "Physical dimensions must be > 0.0", "field": "output_width", "text": "-5"}])
expect("rejection status", open(f"{w}/rejected_status").read().strip(), "1")
odd = lines("odd_json")
expect("odd bytes", odd[0]["text"], '1\x01\xe9\xe9"\\\r')
expect("odd lines", [odd[1], odd[2]["scan_pixels"], len(odd)], [{"invalid": "columns"}, "1646 x 2469", 3])
rows = list(csv.reader(io.StringIO(open(f"{w}/odd_csv", encoding="latin-1", newline="").read())))
expect("csv rows", [len(rows), len(set(map(len, rows))), rows[1][rows[0].index("text")], rows[2][-1]],
       [4, 1, '1\x01\xe9\xc3\xa9"\\\r', "columns"])
raw = open(f"{w}/quoted", "rb").read()
expect("csv line ends", raw.count(b"\r\n"), 3)
rows = list(csv.DictReader(io.StringIO(raw.decode(), newline="")))
expect("csv quoting", [rows[0]["text"], rows[0]["field"], rows[0]["input_width"]], ['8,"\r\n', "output_width", ""])
[t] = lines("target")
expect("target", [t[k] for k in ("target", "target_pixels_x", "target_pixels_y",
                                 "scan_setting_dpi")], ["4k", 2160, 3840, 1000])
expect("resize", round(t["resize_percent"], 9), round(t["scan_dpi"] / 10, 9))
[a] = lines("archive")
expect("archive", [a[k] for k in ("target", "target_pixels_x", "target_pixels_y", "pixels_y")],
       ["archive", 6000, 6000, 6000])
expect("lab", lines("lab")[0]["printer"], "lambda")
EOF

# Bad values: a message naming the option, status 2, nothing on stdout.
while IFS='|' read -r message args; do
    message="${message%"${message##*[! ]}"}"
    run "$work/empty" $args
    [ "$status" -eq 2 ] && [ ! -s "$work/out" ] || fail "$args: expected status 2 and no output, got $status"
    head -1 "$work/err" | grep -qF "velortin-calc: $message" || fail "$args: expected '$message', got $(head -1 "$work/err")"
done <<'EOF'
--original: unknown size 'foo'            | --original foo
--print: '20x25' has no unit              | --print 20x25
--original: '36-24mm' is not WxHUNIT      | --original 36-24mm
--original: '0x24mm' is not a width       | --original 0x24mm
--print: '-8x10in' is not a width         | --print -8x10in
--output-width: '8' has no unit           | --output-width 8
--distance: '0cm' is not a length         | --distance 0cm
--resolution: '0' is not a number         | --resolution 0
--fit: unknown value 'wide'               | --fit wide --print a4
--fit needs --print                       | --fit fill
--format: unknown value 'xml'             | --format xml 24 36 8 10 720
--scanner: '-1' is not a resolution       | --scanner -1 --original 35mm
--original needs a value                  | --original
--print sets the output width             | --print a4 --output-width 8in
give either the five field texts          | --original 35mm 24 36 8 10 720
--batch reads its values from its lines   | --batch --print a4
--pixels: '0x4000' is not WxH             | --pixels 0x4000
--pixels: '1000001x2' is not WxH          | --pixels 1000001x2
--pixels: '6000x4000x2' is not WxH        | --pixels 6000x4000x2
--pixels: '6000' is not WxH               | --pixels 6000
--pixels: '6000-4000' is not WxH          | --pixels 6000-4000
--pixels: not with --original             | --pixels 60x40 --original 35mm
--pixels: not with --output-width         | --pixels 60x40 --output-width 8in
--pixels: not with field texts            | --pixels 60x40 24 36 8 10 720
--pixels: not with --image                | --pixels 1x40 --image a.png
--image: not with --batch                 | --batch --image a.png
--image: not with --scanner               | --image a.png --scanner 0.5
--image: not with field texts             | 24 --image a.png
--fit needs --print                       | --pixels 60x40 --fit fill
--scanner-steps: '0' is not 1 to 64 steps | --scanner-steps 0
--scanner-steps: '-300' is not            | --scanner-steps -300
--scanner-steps: 'abc' is not             | --scanner-steps abc --original 35mm
--scanner-steps: '900,,1800' is not       | --scanner-steps 900,,1800
--scanner-steps: '900,' is not            | --scanner-steps 900,
--scanner-steps: '1000001' is not         | --scanner-steps 1000001
--scanner-steps: '900.5' is not           | --scanner-steps 900.5
--scanner-steps: not with --scanner       | --scanner 4000 --scanner-steps 900 --original 35mm
--target: '0px' is not hd, 4k, archive    | --target 0px
--target: '1000001x2px' is not            | --target 1000001x2px
--target: '1x0px' is not                  | --target 1x0px
--target: '3840x2160' is not              | --target 3840x2160
--target: 'uhd' is not                    | --target uhd
--target: not with --print                | --target hd --print a4
--target: not with --output-width         | --target hd --output-width 8in
--target: not with field texts            | --target hd 24 36 8 10 720
--target: not with --batch                | --batch --target hd
--pixels: not with --target               | --pixels 60x40 --target hd
--image: not with --scanner-steps         | --scanner-steps 900 --image a.png
--fit fill: a long side                   | --target archive --fit fill
--fit fill: a long side                   | --target 6000px --fit fill
--printer: unknown value 'fuji'           | --printer fuji
--printer frontier sets the resolution    | --resolution 300 --printer frontier
EOF
for value in "" "$(seq -s, 100 164)"; do
    for option in --scanner-steps --target; do
        run "$work/empty" $option "$value"
        [ "$status" -eq 2 ] && grep -qF "velortin-calc: $option: '$value' is not" "$work/err" ||
            fail "$option '${value:0:20}...': status $status, $(head -1 "$work/err")"
    done
done

# A value longer than a window's field could hold is refused, not cut short.
run "$work/empty" --resolution "$(printf '%0300d' 7)"
[ "$status" -eq 2 ] && grep -qF "longer than a field's 254" "$work/err" || fail "300-character resolution: status $status"

# text and tsv named explicitly are today's defaults.
run "$work/empty" 24 36 8 10 720 && cp "$work/out" "$work/expected"
run "$work/empty" --format text 24 36 8 10 720
expect_file "--format text" "$work/expected" "$work/out"
run "$work/odd" --batch && cp "$work/out" "$work/expected"
run "$work/odd" --batch --format tsv
expect_file "--batch --format tsv" "$work/expected" "$work/out"

finish
