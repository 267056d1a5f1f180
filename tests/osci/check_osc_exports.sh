#!/usr/bin/env bash
# check_osc_exports.sh LIBRARY: fails unless the monitor library defines
# InitSdkOruxOscDLL as a plain function and exports no other function than
# it and the members of CKVRegistry (all of them).
set -euo pipefail
defined=$(nm -D --defined-only "$1" | awk '$2 == "T" { print $3 }')
demangled=$(c++filt <<<"$defined")
status=0
if ! grep -qx InitSdkOruxOscDLL <<<"$defined"; then
  echo "not exported: InitSdkOruxOscDLL"
  status=1
fi
others=$(grep -vx InitSdkOruxOscDLL <<<"$defined" | c++filt | grep -v '^CKVRegistry::' || true)
if [ -n "$others" ]; then
  echo "exported besides CKVRegistry: $others"
  status=1
fi
for member in 'CKVRegistry()' '~CKVRegistry()' 'operator=(' 'Close()' 'GetComputerNameA(' 'GetDWORDValue(' \
  'GetStringValue(' 'IsValidKey(' 'OpenCreate(' 'OpenRead(' 'SetDWORDValue(' 'SetStringValue('; do
  if ! grep -qF "CKVRegistry::$member" <<<"$demangled"; then
    echo "not exported: CKVRegistry::$member"
    status=1
  fi
done
exit $status
