#!/usr/bin/env bash
# run_pytest.sh PYTHON PACKAGES TESTS SFANALYZE SFPROBE SANITIZED: runs the module's
# pytest tests in TESTS with PACKAGES (the build's python folder) on the path.
# A module built with AddressSanitizer and UndefinedBehaviorSanitizer needs
# their runtimes loaded before the interpreter starts; the interpreter's own
# allocations outlive it, so leaks are not looked for there.
set -euo pipefail
python=$1 packages=$2 tests=$3
export PYTHONPATH=$packages SFANALYZE=$4 SFPROBE=$5 PYTHONDONTWRITEBYTECODE=1
if [ "$6" = 1 ]; then
  export LD_PRELOAD="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libubsan.so)"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
exec "$python" -m pytest -q -p no:cacheprovider "$tests"
