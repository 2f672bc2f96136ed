# Shared by the scripts: install what the build needs, and where things go.
# Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages that are missing when run as root; otherwise
# prints the line that would install them and stops. With
# --no-install-recommends first, only what the packages depend on comes
# along (wine recommends hundreds of megabytes that the tests never use).
need_packages() {
  local options=()
  if [ "${1:-}" = --no-install-recommends ]; then
    options+=("$1")
    shift
  fi
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    # apt-get and dpkg say a line or more for each of hundreds of packages:
    # that goes to a log, shown only if the installation fails.
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/trelomat-apt-get.XXXXXX")
    echo "Installing ${#missing[@]} Debian packages (downloading what is not in apt's cache): ${missing[*]}" >&2
    # Another apt-get at work (an unattended upgrade, a second build) holds
    # dpkg's lock for a while: wait for it rather than fail.
    local wait=(-o DPkg::Lock::Timeout=900 -o Dpkg::Use-Pty=0)
    if ! { apt-get "${wait[@]}" update -qq && DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" \
      install -y -qq "${options[@]}" "${missing[@]}"; } >"$log" 2>&1; then
      tail -n 30 "$log" >&2
      echo "The installation failed; apt-get's whole output is in $log" >&2
      exit 1
    fi
    rm -f "$log"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${options[*]} ${missing[*]}" >&2
    exit 1
  fi
}

BUILD_PACKAGES=(cmake ninja-build g++ libreadline-dev)
# pyte plays what the program writes to a terminal onto a screen, for the
# picture in the README; like every python3-* package it is a module of
# Debian's own Python, which the tests and scripts run in. tmux pastes as a
# real terminal does; locales has the sources of the Polish locales that
# the tests make for themselves.
TEST_PACKAGES=(libgtest-dev libgmock-dev python3 python3-pyte clang-format tmux locales)
PYTHON=/usr/bin/python3
# The terminal's tests again with libedit, the line editor of macOS and the
# BSDs, in place of GNU readline.
LIBEDIT_PACKAGES=(libedit-dev pkgconf)
# The manual pages (mandoc and groff lint them, man-db finds them) and the
# Debian source and binary packages (made from the git tree with debhelper
# as scripts/release makes them; file, readelf and lintian look at what
# they hold).
PACKAGE_TEST_PACKAGES=(mandoc man-db groff-base git build-essential dpkg-dev debhelper file binutils lintian)
# The fuzz run: clang, and libFuzzer's runtime, which Debian packages apart.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# The Windows build: the mingw-w64 cross compiler (posix threads), wine to
# run what it builds, GoogleTest's sources (in libgtest-dev) to build for
# Windows, chattr (e2fsprogs) for a folder that root cannot write, and the
# Polish locale's sources (locales) for wine as a Polish Windows.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine libgtest-dev e2fsprogs python3 locales)

# The web page: Emscripten builds it, with fflate from npm for its zips; its
# tests run in Debian's chromium and Firefox ESR, both driven by
# puppeteer-core from npm (node and npm come with nodejs).
WEB_PACKAGES=(cmake ninja-build emscripten chromium firefox-esr python3 python3-brotli)

need_npm() {
  command -v npm >/dev/null || need_packages nodejs npm
}

# The npm packages of package-lock.json, unless every package that
# package.json names is in node_modules already, at the version it pins.
need_node_modules() {
  command -v node >/dev/null && (cd "$ROOT" && node -e '
    const fs = require("fs");
    const wanted = require("./package.json");
    const pinned = { ...wanted.dependencies, ...wanted.devDependencies };
    for (const [name, version] of Object.entries(pinned)) {
      const file = `node_modules/${name}/package.json`;
      if (!fs.existsSync(file) || JSON.parse(fs.readFileSync(file)).version !== version) {
        process.exit(1);
      }
    }') && return 0
  need_npm
  (cd "$ROOT" && npm ci --no-audit --no-fund --loglevel=error)
}

# build_preset PRESET: configures and builds one of the configurations in
# CMakePresets.json, each in a build directory of its own.
build_preset() {
  (cd "$ROOT" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1")
}

# test_preset PRESET: runs that build's tests, as many at once as there are
# processors. When some fail and $STAGE_NOTES names a file (scripts/test's
# summary), ctest's list of them goes there, with the command that shows
# their output.
test_preset() {
  local log status=0
  log=$(mktemp)
  (cd "$ROOT" && ctest --preset "$1" -j "$(nproc)" --output-log "$log") || status=$?
  if [ "$status" -ne 0 ] && [ -n "${STAGE_NOTES:-}" ]; then
    sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - /failed: /p' "$log" >>"$STAGE_NOTES"
    echo "their output: ctest --preset $1 --rerun-failed --output-on-failure" >>"$STAGE_NOTES"
  fi
  rm -f "$log"
  return "$status"
}
