#!/usr/bin/env bash
# Installs what the build needs (Debian 12), quietly; does nothing when all is there. The
# GStreamer plugins let Qt Multimedia decode and play the reminder sound (MP3).
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n
          libqt6svg6-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core poppler-utils
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Mancano i pacchetti: ${missing[*]} (servono i permessi di root per installarli)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
