#!/usr/bin/env bash
# install_test.sh BUILD: installs a Release build folder into a temporary
# DESTDIR and checks what a user gets: the file list, sonames, programs that
# find their libraries without LD_LIBRARY_PATH and answer --help,
# --version and a bad option without a display, a C program built through
# pkg-config, valid desktop entries with their icons and file types, the
# Python module in the interpreter's dist-packages, and the Debian package
# with its dependencies. Run it under tests/run_isolated.sh.
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/orux-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
prefix=$(cache_value CMAKE_INSTALL_PREFIX)

# The Python module goes where Debian's interpreter looks under the prefix:
# lib/python3/dist-packages under /usr, lib/python3.X/dist-packages elsewhere.
python=/usr/bin/python3
python_dir() {
  if [ "$1" = /usr ]; then
    echo lib/python3/dist-packages
  else
    "$python" -c 'import sys; print("lib/python%d.%d/dist-packages" % sys.version_info[:2])'
  fi
}
python_ext=$("$python" -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
expected_files() {
  sed -e "s/@VERSION@/$version/" -e "s|@PYTHON_DIR@|$(python_dir "$1")|" -e "s/@PYTHON_EXT@/$python_ext/" \
    "$here/expected-files.txt" | sort
}
# A short sound file for the module to describe.
sox -D -n -r 8000 -c 1 -b 16 "$work/tone.wav" synth 0.1 sine 440
# The module imports from the folder alone and reads the file.
module_reads() {
  local out
  out=$(PYTHONPATH=$1 run_bare "$python" -c "import orux, sys; print(orux.info(sys.argv[1]))" "$work/tone.wav") ||
    return 1
  [[ $out == *"'sample_rate': 8000"*"'frames': 800"* ]]
}

# The install: exactly the expected files, nothing missing and nothing more.
dest=$work/dest
DESTDIR=$dest cmake --install "$build" >/dev/null
root=$dest$prefix
diff <(expected_files "$prefix") \
     <(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) ||
  fail "installed files differ from the list (above: < missing, > unexpected)"

# Versioned names and sonames; the link names lead to the versioned file.
for lib in OruxFft OruxDsp OruxOsc; do
  soname=$(readelf -d "$root/lib/lib$lib.so.$version" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
  [ "$soname" = "lib$lib.so.${version%%.*}" ] || fail "lib$lib soname is '$soname'"
  [ "$(readlink -f "$root/lib/lib$lib.so")" = "$root/lib/lib$lib.so.$version" ] ||
    fail "lib$lib.so does not lead to lib$lib.so.$version"
done

# Each program, with no display, no library path and nothing of the build
# tree: its libraries come from the install, and it answers the command line.
run_bare() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH -u QT_QPA_PLATFORM "$@"
}
for program in OruxSon OruxOsci Sigtone sfprobe sfanalyze; do
  exe=$root/bin/$program
  run_bare ldd "$exe" >"$work/ldd"
  ! grep "not found" "$work/ldd" || fail "$program misses libraries (above)"
  for found in $(sed -n 's/.*libOrux.* => \(.*\) (.*/\1/p' "$work/ldd"); do
    [[ $(realpath "$found") == "$root/lib/"* ]] || fail "$program takes $found, not the installed one"
  done
  out=$(run_bare "$exe" --help) || fail "$program --help exit status $?"
  [[ $out == "Usage: $program "* ]] || fail "$program --help does not start with its usage line"
  for option in --help --version; do
    grep -q -- "$option" <<<"$out" || fail "$program --help does not list $option"
  done
  grep -q "Files read\|reads no files" <<<"$out" || fail "$program --help does not name the files it reads"
  out=$(run_bare "$exe" --version) || fail "$program --version exit status $?"
  [ "$out" = "$program (Orux) $version" ] || fail "$program --version printed '$out'"
  status=0
  run_bare "$exe" --no-such-option >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "$program --no-such-option exit status $status, not 2"
  [ ! -s "$work/out" ] || fail "$program --no-such-option wrote to standard output"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$program --no-such-option: not one line: $(cat "$work/err")"
done

module_reads "$root/$(python_dir "$prefix")" || fail "the installed Python module does not read a file"

# A C program through pkg-config, against the installed headers and libraries.
export PKG_CONFIG_PATH=$root/lib/pkgconfig
[ "$(pkg-config --modversion OruxFft)" = "$version" ] || fail "OruxFft.pc version"
libdir=$(pkg-config --variable=libdir OruxFft)
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -Werror -o "$work/probe" "$here/probe.c" \
  $(pkg-config --cflags --libs OruxFft OruxDsp) -lm -Wl,-rpath,"$libdir" ||
  fail "the C program does not build against the install"
out=$(run_bare "$work/probe") || fail "the C program failed"
[ "$out" = "peak=8 note=A4" ] || fail "the C program printed '$out'"

# Desktop entries: valid, their program installed, their icon installed.
for entry in "$root"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not valid"
  exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/bin/$exe" ] || fail "$(basename "$entry") starts '$exe', which is not installed"
  [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$entry") has no icon '$icon'"
done
grep -q '^Exec=OruxSon %F$' "$root/share/applications/OruxSon.desktop" || fail "OruxSon's entry does not take the several files the program opens"
# The types of every format it opens; the long-take containers, which the
# system's MIME database lacks, are ours, found by their extensions.
mime=$work/mime
mkdir -p "$mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/share/mime/packages/orux.xml" "$mime/packages/" || fail "no MIME package installed"
update-mime-database "$mime" 2>/dev/null || fail "orux.xml is not a valid MIME package"
for type in audio/x-wav audio/x-aiff audio/x-aifc audio/basic audio/x-rf64 audio/x-w64 audio/flac audio/ogg \
            audio/x-vorbis+ogg audio/x-opus+ogg audio/mpeg; do
  grep -q "^MimeType=.*$type;" "$root/share/applications/OruxSon.desktop" || fail "OruxSon's entry lacks $type"
  grep -qx "$type" "$mime/types" || fail "$type is not a MIME type the desktop knows"
done
for glob in rf64:rf64 bw64:rf64 w64:w64; do
  grep -q ":audio/x-${glob#*:}:\*\.${glob%%:*}$" "$mime/globs2" || fail "*.${glob%%:*} is not audio/x-${glob#*:}"
done

# The Debian package: the same files under /usr, the run-time packages as
# dependencies, and programs that run from the unpacked package.
(cd "$build" && cpack -B "$work/package" >"$work/cpack.log" 2>&1) || fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libqt6svg6 libpulse0 qt6-qpa-plugins python3-numpy; do
  grep -q "$package" <<<"$depends" || fail "package does not depend on $package: $depends"
done
dpkg-deb -x "$deb" "$work/unpacked"
diff <(expected_files /usr) \
     <(cd "$work/unpacked/usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) ||
  fail "packaged files differ from the list"
module_reads "$work/unpacked/usr/$(python_dir /usr)" || fail "the packaged Python module does not read a file"
out=$(run_bare "$work/unpacked/usr/bin/OruxSon" --version) || fail "packaged OruxSon does not run"
[ "$out" = "OruxSon (Orux) $version" ] || fail "packaged OruxSon --version printed '$out'"

if ((failures)); then
  echo "$failures install checks failed"
  exit 1
fi
echo "install checks passed"
