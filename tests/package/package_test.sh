#!/bin/bash
# Builds the Debian package, unpacks it into a scratch root and checks the installed layout:
# the program folder holds everything staged, with RUNPATH $ORIGIN so it runs from /opt,
# the command and the desktop entry are there, the dependencies are declared, and the
# unpacked program starts without a screen.
# Usage: package_test.sh <build folder> <staged program folder>
set -euo pipefail
build=$1
stage=$2
scratch=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$scratch/cpack.log")"
deb=$scratch/out/QX-Manager.deb
[ -f "$deb" ] || fail "no QX-Manager.deb in $(ls "$scratch/out")"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 qt6-qpa-plugins libmodbus5 libcurl4 libc6; do
  [[ ", $depends," == *", $d"[\ ,]* ]] || fail "Depends lacks $d: $depends"
done

dpkg -x "$deb" "$scratch/root"
prog=$scratch/root/opt/qx-manager

# Everything staged (executable, libqxui.so, plug-ins, Language/, Doku/, pictures) is
# installed with its permissions.
list() { (cd "$1" && find . -mindepth 1 ! -name .keep -printf '%P %y %m\n' | LC_ALL=C sort); }
diff <(list "$stage") <(list "$prog") || fail "the program folder differs from the staged folder"
[ -x "$prog/QX-Manager" ] || fail "no executable QX-Manager"
[ -f "$prog/libqxui.so" ] || fail "no libqxui.so"
[ -s "$prog/Language/LangENGLISH.txt" ] || fail "no Language/LangENGLISH.txt"

# Each deliverable finds the program folder's own libraries in that folder, whatever the
# build tree or LD_LIBRARY_PATH holds, and every other library on the system.
for f in "$prog"/QX-Manager "$prog"/*.so; do
  readelf -d "$f" | grep -q 'RUNPATH.*\[\$ORIGIN\]' || fail "$(basename "$f") lacks RUNPATH \$ORIGIN"
  ldd_out=$(env -u LD_LIBRARY_PATH ldd "$f")
  [[ $ldd_out != *"not found"* ]] || fail "unresolved libraries of $(basename "$f"): $ldd_out"
  while read -r name arrow path _; do
    if [ "$arrow" = "=>" ] && [ -e "$prog/$name" ] && [ "$path" != "$prog/$name" ]; then
      fail "$(basename "$f") takes $name from $path"
    fi
  done <<<"$ldd_out"
done

[ "$(readlink "$scratch/root/usr/bin/qx-manager")" = /opt/qx-manager/QX-Manager ] ||
  fail "/usr/bin/qx-manager does not lead to /opt/qx-manager/QX-Manager"
entry=$scratch/root/usr/share/applications/qx-manager.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=/usr/bin/qx-manager' "$entry" || fail "the desktop entry does not start /usr/bin/qx-manager"

# The unpacked program starts without a screen and keeps running until it is ended.
mkdir "$scratch/data"
env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen QXM_DATA_DIR="$scratch/data" \
  "$prog/QX-Manager" </dev/null >"$scratch/run.log" 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "QX-Manager ended at once: $(cat "$scratch/run.log")"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "package test passed: $(du -k "$deb" | cut -f1) KiB, Depends: $depends"
