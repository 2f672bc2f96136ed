#!/bin/sh
# wine-prefix.sh PREFIX: makes the wine prefix PREFIX whole and checks it,
# once; a prefix made and checked for this wine is left as it is. Run it
# holding the prefix's lock, as wine-run.sh does:
#   flock -o PREFIX/.winerun.lock wine-prefix.sh PREFIX
#
# Why the care: wine marks a new prefix as made (.update-timestamp) before
# it fills it (the registry from wine.inf, the DLLs in system32), and the
# registry reaches the disk only when the wine server saves it, every 30 s
# or as it exits. A first run cut short leaves a prefix that wine takes as
# made and never mends: no PATH in its registry, no msvcrt.dll, cmd finds
# neither chcp nor the program. Under load it was: the first program was
# the listing of a test program's tests, which ctest gives 30 s, and the
# server stopped at the end of the failed run took wine's setup down with
# it. So the prefix is made by a server of its own, which saves the
# registry as it exits, and checked on the disk and in cmd; only then is it
# stamped. One without the stamp is made again from nothing.
set -u
prefix=$1
stamp=$prefix/.made-and-checked
# wine updates a prefix when its wine.inf changes, as after an upgrade: the
# stamp names the wine.inf that the prefix was made from.
made_from=$(stat -c %Y /usr/share/wine/wine.inf)
[ "$(cat "$stamp" 2>/dev/null)" = "$made_from" ] && exit 0

WINEPREFIX=$prefix
export WINEPREFIX
log=$(mktemp "${TMPDIR:-/tmp}/wine-prefix.XXXXXX")
trap 'rm -f "$log" "$log.chcp"' EXIT

# A server left on a half-made prefix goes first, with wine's setup if it is
# still running; then everything but the lock.
start_afresh() {
  wineserver -k 2>/dev/null
  wineserver -w
  find "$prefix" -mindepth 1 -maxdepth 1 ! -name .winerun.lock -exec rm -rf {} +
}

# The first program in a new prefix waits for wine's setup (wineboot
# --init); the server, started by it, saves the registry as it exits.
make_prefix() {
  /usr/lib/wine/wine64 wineboot --init </dev/null >>"$log" 2>&1
  wineserver -w
}

# The registry on the disk names the search path, and cmd runs chcp.
prefix_works() {
  grep -q '^"PATH"=' "$prefix/system.reg" 2>/dev/null || return 1
  /usr/lib/wine/wine64 cmd /c chcp </dev/null >"$log.chcp" 2>>"$log"
  wineserver -w
  grep -q '^Active code page' "$log.chcp"
}

for try in 1 2 3; do
  start_afresh
  make_prefix
  if prefix_works; then
    echo "$made_from" >"$stamp"
    exit 0
  fi
  echo "wine-prefix.sh: try $try: the wine prefix $prefix came out incomplete" >>"$log"
done
{
  echo "wine-prefix.sh: the wine prefix $prefix came out incomplete three times"
  echo "(no PATH in its registry, or cmd could not run chcp); what wine said:"
  tail -n 40 "$log"
} >&2
exit 1
