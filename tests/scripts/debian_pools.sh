#!/usr/bin/env bash
# scripts/debian-pools reads apt's sources as apt does: the release's own suite with its main
# component, in one-line and deb822 files, in order and once each; comments, disabled stanzas,
# the security and updates suites and other vendors' archives give no pool.
# Arguments: the repository's root.
set -euo pipefail
root=$1
etc=$(mktemp -d)
trap 'rm -rf "$etc"' EXIT
mkdir -p "$etc/sources.list.d"
printf 'NAME="Debian GNU/Linux"\nVERSION_CODENAME=bookworm\n' >"$etc/os-release"
fail() {
  echo "debian_pools: $*" >&2
  exit 1
}

cat >"$etc/sources.list" <<'LIST'
# deb http://commented.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/a.gpg] http://one.example/debian/ bookworm main contrib
deb http://one.example/debian-security bookworm-security main
deb http://updates.example/debian bookworm-updates main
deb http://contrib.example/debian bookworm contrib
deb-src http://source.example/debian bookworm main
LIST
cat >"$etc/sources.list.d/a.list" <<'LIST'
deb https://vendor.example/apt cloud-sdk-bookworm main
deb http://one.example/debian bookworm main
LIST
echo 'deb http://renamed.example/debian bookworm main' >"$etc/sources.list.d/b.list.disabled"
cat >"$etc/sources.list.d/c.sources" <<'SOURCES'
Types: deb
URIs: http://two.example/debian
# a comment between fields
  http://three.example/debian/
Suites: bookworm bookworm-updates
Components: main non-free-firmware

Types: deb
URIs: http://off.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: https://vendor.example/node_20.x
Suites: nodistro
Components: main

types: deb
uris: file:/srv/mirror/debian
suites: bookworm
components: main
SOURCES

expected='http://one.example/debian/pool/main
http://source.example/debian/pool/main
http://two.example/debian/pool/main
http://three.example/debian/pool/main
file:/srv/mirror/debian/pool/main'
got=$(bash "$root/scripts/debian-pools" "$etc" "$etc/os-release") || fail "failed"
[ "$got" = "$expected" ] || fail "pools read as:
$got
not:
$expected"

# No source of the release: nothing, and no failure (scripts/setup then asks for QUORVEX_DEBIAN_POOL).
rm -f "$etc/sources.list" "$etc"/sources.list.d/*
got=$(bash "$root/scripts/debian-pools" "$etc" "$etc/os-release") || fail "failed without sources"
[ -z "$got" ] || fail "pools without sources: $got"
echo "debian_pools: all read"
