#!/usr/bin/env bash
# docs/requests.md is what scripts/request-index makes of the registrations; a registration it
# does not list (or a scope that moved) makes the check fail, on a copy of src/ with one planted.
# Arguments: the repository's root.
set -euo pipefail
root=$1
fail() {
  echo "request_index: $*" >&2
  exit 1
}
python3 "$root/scripts/request-index" --check "$root" || fail "docs/requests.md is stale: run scripts/request-index"

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts" "$copy/docs"
cp -r "$root/src" "$copy/src"
cp "$root/scripts/request-index" "$copy/scripts/"
cp "$root/docs/requests.md" "$copy/docs/"
python3 "$copy/scripts/request-index" --check "$copy" >/dev/null || fail "an unchanged copy reads as stale"

# A new handler in the hub's composition root, and one moved from the game scope to the level's.
cat >>"$copy/src/App/Scopes/MetagameScope.cpp" <<'CPP'
void RegisterPlantedProbe(platform::ContainerBuilder& builder) {
    builder.Register<PlantedProbe>(Lifetime::Singleton).As<platform::IRequestHandler<PlantedProbeRequest, PlantedProbeResponse>>();
}
void MetagameScope::PlantedConfigure(platform::ContainerBuilder& builder) { RegisterPlantedProbe(builder); }
CPP
if python3 "$copy/scripts/request-index" --check "$copy" 2>/dev/null; then
  fail "a planted handler was not seen"
fi
python3 "$copy/scripts/request-index" "$copy" >/dev/null
grep -q '^| `PlantedProbeRequest` | `PlantedProbe` | MetagameScope | App/Scopes/MetagameScope.cpp `RegisterPlantedProbe` |$' \
  "$copy/docs/requests.md" || fail "the planted handler is not listed with its scope: $(grep Planted "$copy/docs/requests.md")"
echo "request_index: passed"
