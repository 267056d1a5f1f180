#!/usr/bin/env bash
# Fails unless the library exports every C function of OruxDsp.h under its
# plain name, and no C++ symbol.
set -euo pipefail
lib=$1
defined=$(nm -D --defined-only "$lib" | awk '$2 == "T" { print $3 }')
status=0
for name in conInitHead sfopen sfread sfwrite sfclose sfstat getloc getsig getsigf getsigfw \
            makeWindow sRms fRms Hz2Name grid conDie conGetKey; do
  if ! grep -qx "$name" <<<"$defined"; then
    echo "not exported: $name"
    status=1
  fi
done
if grep '^_Z' <<<"$defined"; then
  echo "C++ symbols exported (above)"
  status=1
fi
exit $status
