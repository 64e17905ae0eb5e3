#!/usr/bin/env bash
# velortin.exe as objdump reads it: exactly one manifest resource, of type 24 (a type stored
# by name instead is one that Windows ignores without a word), and imports that Windows 7
# has: only its four system DLLs, none of the resolution calls of Windows 8.1 and 10.
# Usage: executable_test.sh VELORTIN.EXE OBJDUMP
set -u
dump=$("$2" -p "$1") || exit 1
fail=0
# The resource directory's levels show as indents: type, then name, then language.
read -r named types manifests languages < <(printf '%s\n' "$dump" |
    sed -n '/The .rsrc Resource Directory section/,$p' | awk '
    /^[0-9a-f]+   Entry: /       { types++; type = $3 " " $4; if ($3 == "name:") named++ }
    /^[0-9a-f]+     Entry: /     { if (type == "ID: 0x000018,") manifests++ }
    /^[0-9a-f]+       Entry: /   { if (type == "ID: 0x000018,") languages++ }
    END { print named + 0, types + 0, manifests + 0, languages + 0 }')
if [ "$types" -eq 0 ] || [ "$named" -ne 0 ]; then
    echo "resource types: $types, of them stored by name: $named (expected none)"; fail=1
fi
if [ "$manifests" -ne 1 ] || [ "$languages" -ne 1 ]; then
    echo "manifests of type 24: $manifests in $languages languages (expected 1 in 1)"; fail=1
fi
dlls=$(printf '%s\n' "$dump" | awk '/DLL Name:/ {print toupper($3)}' | sort | tr '\n' ' ')
if [ "$dlls" != "GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL " ]; then
    echo "imported DLLs: $dlls(expected GDI32, KERNEL32, MSVCRT and USER32 alone)"; fail=1
fi
# Import lines are "<address> <hint> <name>"; Windows 7's own calls spell DPI in capitals.
newer=$(printf '%s\n' "$dump" | awk '/DLL Name:/ {on = 1} on && NF == 3 && $3 ~ /Dpi/ {print $3}')
if [ -n "$newer" ]; then
    echo "imports that Windows 7 lacks: $newer"; fail=1
fi
[ "$fail" -eq 0 ] && echo "one manifest of type 24; imports from $dlls"
exit "$fail"
