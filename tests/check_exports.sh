#!/usr/bin/env bash
# check_exports.sh LIBRARY NAME...: fails unless the shared library defines
# every NAME as a plain (unmangled) function and exports no C++ symbol.
set -euo pipefail
lib=$1
shift
defined=$(nm -D --defined-only "$lib" | awk '$2 == "T" { print $3 }')
status=0
for name in "$@"; do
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
