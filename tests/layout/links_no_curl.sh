#!/usr/bin/env bash
# links_no_curl.sh <program that links libcurl> <program>...: fails when one of the
# programs after the first loads libcurl (as ldd lists it), or when the first does
# not (then ldd no longer shows what the check looks for).
set -euo pipefail
control=$1
shift
if [ $# -eq 0 ]; then
  echo "no test programs to check" >&2
  exit 1
fi
# ldd's list is read whole first: grep -q stops at its first match, and under
# pipefail the writer's broken pipe would read as a missing library.
links_curl() {
  local list
  list=$(ldd "$1")
  grep -q 'libcurl' <<<"$list"
}
if ! links_curl "$control"; then
  echo "$control: ldd lists no libcurl although it links the network library" >&2
  exit 1
fi
status=0
for program in "$@"; do
  if links_curl "$program"; then
    echo "$program links libcurl; only the areas from the network library (core/net) up may" >&2
    status=1
  fi
done
echo "checked $# test programs"
exit "$status"
