# Shared by scripts/run and scripts/test: install what a fresh Debian machine lacks, then build.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$raiz/build"

pacotes=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite libgl-dev libx11-dev
         libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core sqlite3 libsqlite3-dev
         libshp-dev poppler-utils libxdo-dev qt6-translations-l10n pkg-config jwm)

instala_pacotes() {
  local faltam=()
  for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Instalando: ${faltam[*]}"
  if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${faltam[@]}"; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${faltam[@]}"
  fi
}

compila() {
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)"
}
