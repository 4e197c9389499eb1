#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vendrix need.
# Idempotent: when every package is present it installs nothing and prints nothing
# but a one-line confirmation.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libqt6sql6-psql qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  libcurl4-openssl-dev libssl-dev zlib1g-dev libsodium-dev libxml2-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  openssh-server openssh-client
  postgresql-15 postgresql-client-15 libpq-dev
)
# The print spooler (CUPS client library).
packages+=(libcups2-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
