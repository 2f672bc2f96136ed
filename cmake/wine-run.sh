#!/bin/sh
# wine-run.sh PREFIX PROGRAM.exe [ARGS...]: runs a Windows program under wine,
# headless, in the wine prefix PREFIX (made and checked on first use, then
# kept).
#
# A wine server is left running in the prefix and reused, so that a program
# starts in a fraction of a second. It is started with its streams on
# /dev/null: a server that inherits the caller's pipes keeps them open, and
# whoever waits for their end waits for the server. The lock is not handed
# down to the server (-o), or later callers would wait for it forever.
# Stop the server with: WINEPREFIX=PREFIX wineserver -k
set -e
prefix=$1
shift
WINEPREFIX=$prefix
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
unset DISPLAY WAYLAND_DISPLAY
# Wine falls back to 7-bit text in a locale that is not there.
case "${LANG:-}" in
  *.UTF-8 | *.utf8) ;;
  *) export LANG=C.UTF-8 ;;
esac
mkdir -p "$prefix"
# The prefix is made whole and checked first (wine-prefix.sh), once. Then
# wineserver -p fails when a server is running already; a new server gets
# wine's own services going before the program starts. Under load, the
# first program after that has been seen to end at once without a word:
# the server is ready once a program of wine's own has run in it, tried up
# to five times.
flock -o "$prefix/.winerun.lock" sh -c \
  '"$1" "$2" || exit
   if wineserver -p </dev/null >/dev/null 2>&1; then
     /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
     for try in 1 2 3 4 5; do
       /usr/lib/wine/wine64 cmd /c exit 0 </dev/null >/dev/null 2>&1 && break
     done
   fi' sh "$(dirname "$0")/wine-prefix.sh" "$prefix"
exec /usr/lib/wine/wine64 "$@"
