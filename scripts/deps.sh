#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, or only the packages named on
# the command line (scripts/fuzz.sh names its compiler); installs only what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config python3
    qt6-base-dev qt6-multimedia-dev libgl-dev
    qt6-base-private-dev
    libsqlcipher-dev sqlcipher
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2
    fonts-noto-color-emoji unicode-cldr-core
    libgif-dev fonts-fork-awesome
    poppler-utils
    libcups2-dev cups-daemon
    locales
    espeak-ng libespeak-ng-dev scowl wordnet-base dict-freedict-eng-ces
    libhunspell-dev hunspell-cs fortunes-cs manpages-cs
    xvfb openbox x11-utils xdotool x11-xkb-utils libxcb1-dev
)
if (($#)); then
    packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The word tests answer under a Czech locale, which must exist for them.
if ((!$#)) && ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
    sed -i 's/^# *\(cs_CZ\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    locale-gen >/dev/null
fi
