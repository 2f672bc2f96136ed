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
    echo "Installing: ${missing[*]}" >&2
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      "${options[@]}" "${missing[@]}" >&2
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${options[*]} ${missing[*]}" >&2
    exit 1
  fi
}

BUILD_PACKAGES=(cmake ninja-build g++ libreadline-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev python3 clang-format)
# The manual pages (mandoc and groff lint them, man-db finds them) and the
# Debian package (dpkg-shlibdeps works out its Depends; file, readelf and
# lintian look at what it holds).
PACKAGE_TEST_PACKAGES=(mandoc man-db groff-base dpkg-dev file binutils lintian)
# The fuzz run: clang, and libFuzzer's runtime, which Debian packages apart.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# The Windows build: the mingw-w64 cross compiler (posix threads), wine to
# run what it builds, GoogleTest's sources (in libgtest-dev) to build for
# Windows, chattr (e2fsprogs) for a folder that root cannot write, and the
# Polish locale's sources (locales) for wine as a Polish Windows.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine libgtest-dev e2fsprogs python3 locales)

# The web page: Emscripten builds it; its tests run in Debian's chromium,
# driven by playwright-core from npm (node and npm come with nodejs).
WEB_PACKAGES=(cmake ninja-build emscripten chromium python3)
EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

need_npm() {
  command -v npm >/dev/null || need_packages nodejs npm
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

# configure_and_build_web DIR [cmake options...]: the same tree for the web.
configure_and_build_web() {
  local dir=$1
  shift
  # emcc's JavaScript tools need Debian's node modules (acorn) from any node.
  export NODE_PATH=/usr/share/nodejs
  # The toolchain file rather than emcmake, which would run the tests under
  # node with a flag that today's node refuses.
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" "$@" >/dev/null
  cmake --build "$dir"
}
