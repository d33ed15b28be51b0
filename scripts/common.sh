# Sourced by the other scripts: enters the project's root and offers the steps that they share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
  local wanted package missing=() as_root=()
  mapfile -t wanted < <(grep -Ev '^(#|$)' scripts/packages.txt)
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. If the build fails, install its equivalents of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 options=()
  shift
  [[ ${CI:-} != true ]] || options=(-DORVANE_WARNINGS_AS_ERRORS=ON)
  # Lets checkouts in different folders share their cached objects.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  cmake --preset "$preset" "${options[@]}" >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
