#!/usr/bin/env bash
# Builds Vendrix and starts it on the embedded SQLite database. Arguments are passed
# to the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vendrix
exec build/default/src/app/vendrix "$@"
