#!/usr/bin/env bash
# Creates the private Wine prefix once, before any test runs in parallel: first use races.
# Also turns off Wine's wait for a window manager, which a bare Xvfb lacks, and lets the
# metric-compatible Liberation Serif stand in for Times New Roman, which Linux lacks.
# A 64-bit prefix runs the program as 64-bit Windows does; with Wine's 32-bit part alone
# (scripts/setup.sh window), a 32-bit one. A prefix of the other kind is made anew.
# Usage: wine-prefix.sh PREFIX [LOGPIXELS]; with LOGPIXELS (120, 144, 192) the prefix's
# screen has that resolution, which Wine reports to every program, as Windows does at 125%,
# 150% and 200%. DpiScalingVer stays unset: under Wine 8 it breaks window sizes.
set -eu
prefix="$1" dpi="${2:-}"
arch=win32 ready="$prefix/.velortin-ready-3-win32"
if [ -x /usr/lib/wine/wine64 ]; then arch=win64 ready="$prefix/.velortin-ready-3"; fi
ready="$ready${dpi:+-$dpi}"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=$arch
if [ -f "$ready" ]; then exit 0; fi
if [ -f "$prefix/system.reg" ] && ! grep -qx "#arch=$arch" "$prefix/system.reg"; then
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
fi
mkdir -p "$prefix"
wineboot -u >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null 2>&1
# Debian's Wine does not look in its own font folder, so the caption buttons would lose
# their Marlett glyphs; the prefix gets copies.
cp -f /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
if [ -n "$dpi" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
fi
wineserver -w
touch "$ready"
