#!/usr/bin/env bash
# Installation and the Debian package: the installed desktop entry and metainfo
# validate, the .deb names its dependencies, and the program from the unpacked
# package starts and shows its main window.
source "$(dirname "$0")/lib.sh"
build=${VELM_BUILD_DIR:?set VELM_BUILD_DIR to the build directory}

prefix="$E2E_WORK/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
app_id=de.lernprogramm.werkstoffpruefung
for f in bin/velm "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop" >"$E2E_WORK/df.log" 2>&1 ||
    { cat "$E2E_WORK/df.log"; fail "desktop entry does not validate"; }
grep -q '^Name=Zerstörungsfreie Werkstoffprüfung$' "$prefix/share/applications/$app_id.desktop" ||
    fail "desktop entry name"
grep -q '^Categories=Education;Science;Engineering;$' "$prefix/share/applications/$app_id.desktop" ||
    fail "desktop entry categories"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$E2E_WORK/as.log" 2>&1 ||
    { cat "$E2E_WORK/as.log"; fail "metainfo does not validate"; }

(cd "$build" && cpack -G DEB -B "$E2E_WORK/pkg" >/dev/null) || fail "cpack failed"
deb=$(ls "$E2E_WORK"/pkg/velm_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || fail "package does not depend on $needed: $depends"
done
root="$E2E_WORK/root"
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/bin/velm" ] || fail "package has no /usr/bin/velm"

VELM="$root/usr/bin/velm"
start_display 800x600
start_velm
focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "package: ok"
