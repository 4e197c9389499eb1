#!/usr/bin/env bash
# links_none_of.sh <library> <program that links it> <program>...: fails when one of
# the programs after the second loads the shared library whose name starts with
# <library> (as ldd lists it: "libcurl", "libcups"), or when the second does not
# (then ldd no longer shows what the check looks for).
set -euo pipefail
library=$1
control=$2
shift 2
if [ $# -eq 0 ]; then
  echo "no test programs to check" >&2
  exit 1
fi
# ldd's list is read whole first: grep -q stops at its first match, and under
# pipefail the writer's broken pipe would read as a missing library.
links_library() {
  local list
  list=$(ldd "$1")
  grep -q "[[:space:]/]$library[.-]" <<<"$list"
}
if ! links_library "$control"; then
  echo "$control: ldd lists no $library although it links the library that wraps it" >&2
  exit 1
fi
status=0
for program in "$@"; do
  if links_library "$program"; then
    echo "$program links $library; only the areas from the library that wraps it up may" >&2
    status=1
  fi
done
echo "checked $# test programs for $library"
exit "$status"
