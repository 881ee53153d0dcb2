#!/usr/bin/env bash
# Builds the Debian package marzel_<version>_amd64.deb from a build folder.
#   usage: install/packaging/make_deb.sh BUILD_DIR OUTPUT_DIR
# The build folder must hold the built game (bin/), its language modules,
# library, help files and the generated images. Prints the package's path.
set -euo pipefail
umask 022
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
bin=$build/bin
icons=$build/resources/generated/icons
id=com.lumacorp.Marzel

stage=$out/marzel_${version}_amd64
rm -rf "$stage"
lib=$stage/usr/lib/games/marzel
share=$stage/usr/share
install -d "$stage/DEBIAN" "$lib" "$stage/usr/games" "$share/applications" "$share/metainfo" \
  "$share/mime/packages" "$share/doc/marzel" "$share/man/man6"

# The game and everything it reads beside itself.
install -m 755 "$bin/marzel" "$lib/marzel"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$lib/marzel"
# The command-line companion, on the path beside the game.
install -m 755 "$bin/marzel-cli" "$stage/usr/games/marzel-cli"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage/usr/games/marzel-cli"
install -m 644 "$bin/Marzel.rcc" "$bin/Marzel_E.rcc" "$bin/Marzel_F.rcc" "$bin/Marzel.lib" "$bin/Marzel.eval" "$lib/"
shopt -s nullglob
for help in "$bin"/*.html; do install -m 644 "$help" "$lib/"; done
ln -s ../lib/games/marzel/marzel "$stage/usr/games/marzel"

# The desktop's view of it.
install -m 644 "$here/$id.desktop" "$share/applications/"
install -m 644 "$here/$id.metainfo.xml" "$share/metainfo/"
install -m 644 "$here/$id.xml" "$share/mime/packages/"
for size in 16 22 24 32 48 64 128 256; do
  install -d "$share/icons/hicolor/${size}x${size}/apps"
  install -m 644 "$icons/marzel-$size.png" "$share/icons/hicolor/${size}x${size}/apps/$id.png"
done
install -d "$share/icons/hicolor/scalable/apps"
install -m 644 "$icons/marzel.svg" "$share/icons/hicolor/scalable/apps/$id.svg"

install -m 644 "$here/copyright" "$share/doc/marzel/copyright"
gzip -9n < "$here/changelog" > "$share/doc/marzel/changelog.gz"
for page in marzel marzel-cli; do
  gzip -9n < "$here/$page.6" > "$share/man/man6/$page.6.gz"
  chmod 644 "$share/man/man6/$page.6.gz"
done
chmod 644 "$share/doc/marzel/changelog.gz"

# The libraries the game links, as dpkg-shlibdeps names their packages.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/debian"
printf 'Source: marzel\n\nPackage: marzel\nArchitecture: amd64\n' > "$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O "$lib/marzel" "$stage/usr/games/marzel-cli" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
depends="$shlibs, qt6-qpa-plugins, fonts-liberation2"

size=$(du -sk "$stage/usr" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@SIZE@/$size/" -e "s/@DEPENDS@/$depends/" "$here/control.in" \
  > "$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

package=$out/marzel_${version}_amd64.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" > /dev/null
rm -rf "$stage"
echo "$package"
