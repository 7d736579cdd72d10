#!/usr/bin/env bash
# cmake --install into a temporary prefix, then: the installed files a desktop expects are there,
# the installed binary finds the installed content with no flag (from any working folder), the
# content flag and variable still win over it, and the menu entry and metainfo pass their
# validators where those are installed.
# Usage: install_test.sh BUILD_DIR SOURCE_CONTENT_DIR BINDIR APP_ID
set -euo pipefail
build=$1 source_content=$2 bindir=$3 app=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"

for f in "$bindir/wopple" share/wopple/scenes/Loading.json \
         "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app.svg" "share/icons/hicolor/48x48/apps/$app.png" \
         "share/icons/hicolor/256x256/apps/$app.png" share/man/man6/wopple.6.gz \
         share/doc/wopple/copyright share/doc/wopple/changelog.gz; do
  [ -s "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/$bindir/wopple" ] || fail "$bindir/wopple is not executable"
[ ! -e "$prefix/share/wopple/README.md" ] || fail "the content folder's README was installed"

# The installed binary, run from elsewhere with nothing naming the content, reads the installed copy.
# Each case: what is given (none, the variable, the flag), then the folder the check must name.
data=$(mktemp -d -p "$prefix")
check() {
  local given=$1 want=$2 out
  case $given in
    none) out=$(cd / && env -u WOPPLE_CONTENT "$prefix/$bindir/wopple" --check-content) ;;
    variable) out=$(cd / && WOPPLE_CONTENT="$source_content" "$prefix/$bindir/wopple" --check-content) ;;
    flag) out=$(cd / && WOPPLE_CONTENT=/nonexistent "$prefix/$bindir/wopple" --content "$source_content" --check-content) ;;
  esac || fail "--check-content ($given) exited $?"
  [[ $out == *"content is good"*" in $want" ]] || fail "--check-content ($given) read '$out', expected $want"
  echo "ok: content with $given: $want"
}
check none "$prefix/share/wopple"
check variable "$source_content"
check flag "$source_content"
(cd / && env -u WOPPLE_CONTENT "$prefix/$bindir/wopple" --headless --seconds 2 --data-dir "$data" 2>/dev/null) ||
  fail "the installed game did not run two headless seconds"
[ -s "$data/prefs.sqlite3" ] || fail "the installed game kept no progress in --data-dir"
echo "ok: two headless seconds from the installed game"

# The validators run where they are installed (CI installs them; .ci/run also runs lintian on the .deb).
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate"
  echo "ok: desktop-file-validate"
else
  echo "skipped: desktop-file-validate is not installed (desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
else
  echo "skipped: appstreamcli is not installed (appstream)"
fi
if man --version >/dev/null 2>&1; then
  warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man6/wopple.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page: $warnings"
  echo "ok: man --warnings"
else
  echo "skipped: man is not installed (man-db)"
fi
