#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that the installed game finds its data
# from any folder, and says the version of the build.
set -euo pipefail
build="$1"
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
for f in usr/bin/vashmire usr/share/applications/vashmire.desktop \
         usr/share/metainfo/vashmire.metainfo.xml usr/share/vashmire/data2 \
         usr/share/man/man6/vashmire.6.gz usr/share/vashmire/locale/en/LC_MESSAGES/vashmire.mo \
         usr/share/vashmire/en/voice; do
  [ -e "$dest/$f" ] || { echo "missing after install: $f"; exit 1; }
done
cd /
chemins=$("$dest/usr/bin/vashmire" --paths)
echo "$chemins"
echo "$chemins" | grep -q "^data: $dest/usr/share/vashmire$" || { echo "installed data not found"; exit 1; }
# The version the program says is the one the build and the packages carry.
version=$("$dest/usr/bin/vashmire" --version)
[ "$version" = "vashmire $2" ] || { echo "--version says '$version', the build says $2"; exit 1; }
