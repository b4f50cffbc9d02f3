#!/usr/bin/env bash
# Installs the build into a fresh prefix and moves the prefix elsewhere, so the
# binary can only find its content from its own place; plays the installed game
# headless from another folder, then checks what the desktop reads (the menu
# entry, the icons, the metainfo), with the standard validators when present.
set -euo pipefail
cmake=$1
build=$2
app=com.zorvik.glimmora

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$work/installed" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
mv "$work/installed" "$work/moved"
prefix=$work/moved

for file in bin/glimmora share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
  share/glimmora/assets/manifest.txt share/icons/hicolor/64x64/apps/$app.png share/icons/hicolor/128x128/apps/$app.png; do
  [ -e "$prefix/$file" ] || fail "the installation has no $file"
done
[ ! -e "$prefix/share/glimmora/assets/.recipes.json" ] || fail "the asset generator's own records were installed"

# Each icon is a PNG of its folder's size.
python3 - "$prefix/share/icons/hicolor" <<'PY' || fail "bad icons"
import pathlib, struct, sys
icons = sorted(pathlib.Path(sys.argv[1]).glob("*/apps/*.png"))
assert icons, "no icons"
for icon in icons:
    head = icon.read_bytes()[:24]
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{icon} is not a PNG"
    size = "%dx%d" % struct.unpack(">II", head[16:24])
    assert size == icon.parent.parent.name, f"{icon} is {size}"
PY

mkdir "$work/elsewhere"
cd "$work/elsewhere"
printf '{"at":4.5,"screenshot":"menu.png"}\n' >script.jsonl
"$prefix/bin/glimmora" --headless --seconds 5 --script script.jsonl --trace trace.jsonl --data-dir data 2>err.txt ||
  fail "the installed game failed: $(cat err.txt)"
grep -qF "\"text\":\"assets in $prefix/share/glimmora/assets\"" trace.jsonl || fail "content not taken from the installation: $(grep 'assets in' trace.jsonl)"
grep -qF '"ev":"scene","name":"MainMenu"' trace.jsonl || fail "the menu never came up"
grep -qF '"ev":"capture","ok":true' trace.jsonl || fail "no screenshot"
! grep -iE 'not found|cannot (load|read|open)' trace.jsonl || fail "the installed game misses files"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry does not validate"
else
  echo "install test: desktop-file-validate not installed, entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml" || fail "metainfo does not validate"
else
  echo "install test: appstreamcli not installed, metainfo not validated"
fi
