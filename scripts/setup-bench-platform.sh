#!/usr/bin/env bash
# Installs what only the platform benchmarks need: Debian's libturbojpeg, the peer of image_decode_bench.
# Not a build or CI dependency; without it that benchmark is not built.
set -euo pipefail

package=libturbojpeg0-dev
status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
if [[ "$status" == *"install ok installed"* ]]; then
    echo "setup-bench-platform: $package present"
    exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
echo "setup-bench-platform: installing $package"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$package"
echo "setup-bench-platform: reconfigure the build (cmake -S . -B build) so image_decode_bench is added"
