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
if ! ldd "$control" | grep -q 'libcurl'; then
  echo "$control: ldd lists no libcurl although it links the network library" >&2
  exit 1
fi
status=0
for program in "$@"; do
  if ldd "$program" | grep -q 'libcurl'; then
    echo "$program links libcurl; only the areas from the network library (core/net) up may" >&2
    status=1
  fi
done
echo "checked $# test programs"
exit "$status"
