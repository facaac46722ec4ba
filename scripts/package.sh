#!/usr/bin/env bash
# Builds the Debian package build/tarvenix_<version>_amd64.deb and checks it with lintian, which must
# report no error. The package takes the delivered data.dat as the content builder made it
# (build/Tarvenix/delivery/), never the staged one that runs of build/Tarvenix/tarvenix write to.
# Install it with `apt install ./build/tarvenix_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/deps.sh dpkg-dev file lintian

cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build --parallel "${JOBS:-$(nproc)}" \
    --target tarvenix tarvenix_sound tarvenix_network tarvenix_print stage_database skin_zakladni program_icons package_documents
rm -f build/tarvenix_*.deb
(cd build && cpack -G DEB)
lintian --fail-on error build/tarvenix_*.deb
echo "Built: $(ls build/tarvenix_*.deb)"
