# Sourced by ./run and ./test: installs the Debian packages that are missing.
# Usage: gh_install_packages pkg...
gh_install_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Gearhold: installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Gearhold: these Debian packages are missing and I am neither root nor able to use sudo:" >&2
      echo "  ${missing[*]}" >&2
      echo "Install them (apt-get install ...) and run this command again." >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" || {
    echo "Gearhold: apt-get could not install: ${missing[*]}" >&2
    return 1
  }
}

# What building and running the game needs.
GH_BUILD_PACKAGES=(build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri)
# What the tests need on top: GoogleTest, Google Benchmark, a virtual X server
# with Mesa's software OpenGL, msgfmt for catalogues, ImageMagick for test
# images, clang for the fuzzers.
GH_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xauth
  gettext imagemagick clang libclang-rt-14-dev python3)

gh_configure_and_build() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" || return 1
}
