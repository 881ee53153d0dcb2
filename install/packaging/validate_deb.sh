#!/usr/bin/env bash
# Checks a built Marzel package with the desktop's and Debian's validators:
# desktop-file-validate, appstreamcli validate and lintian must report no
# error or warning (what lintian still says, at the info level, is listed in
# docs/install.md).
#   usage: install/packaging/validate_deb.sh PACKAGE.deb
set -euo pipefail
package=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work"
desktop-file-validate "$work"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$work"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error,warning "$package"
