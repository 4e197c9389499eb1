#!/usr/bin/env bash
# docs_help.sh <program> <guide>: fails when the options block of the guide (the
# fenced block after the line "<!-- vendrix --help -->") is not what the program's
# --help prints, the usage line naming the program "vendrix" wherever it was built.
set -euo pipefail
program=$1
guide=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
printed=$(ORVANTA_HOME="$home" HOME="$home" QT_QPA_PLATFORM=offscreen "$program" --help |
  sed -E '1s#^Usage: [^ ]*#Usage: vendrix#')
documented=$(awk '/^<!-- vendrix --help -->$/ { found = 1; next }
                  found && /^```/ { if (inside) exit; inside = 1; next }
                  inside { print }' "$guide")
if [ -z "$documented" ]; then
  echo "$guide has no block after <!-- vendrix --help -->" >&2
  exit 1
fi
if [ "$printed" != "$documented" ]; then
  echo "the options in $guide differ from $program --help; put the program's text in the guide:" >&2
  diff <(echo "$documented") <(echo "$printed") >&2 || true
  exit 1
fi
