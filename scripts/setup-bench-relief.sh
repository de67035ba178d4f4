#!/usr/bin/env bash
# Installs what only the relief benchmarks (and the triangulator's optional peer test) need: Debian's
# meshoptimizer, the baseline of relief_simplify_bench, and CGAL, the baseline of
# relief_triangulation_bench. Not a build or CI dependency; without them those programs are not built.
set -euo pipefail

missing=()
for package in libmeshoptimizer-dev libcgal-dev; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" == *"install ok installed"* ]]; then
        echo "setup-bench-relief: $package present"
    else
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then exit 0; fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
echo "setup-bench-relief: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "setup-bench-relief: reconfigure the build (cmake -S . -B build) so the relief benchmarks are added"
