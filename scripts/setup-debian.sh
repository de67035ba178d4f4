#!/usr/bin/env bash
# Installs everything the build, the tests, the demo and the benchmarks need on Debian 12.
# Idempotent: only packages dpkg does not report installed are fetched; a second run installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    # toolchain
    build-essential cmake pkg-config
    # image source and packer
    libpng-dev libjpeg-dev pngcheck
    # native drawing
    libfreetype-dev fonts-dejavu-core
    # EGL / GLES on Mesa
    libegl-dev libgles-dev libgbm-dev libegl-mesa0 libgl1-mesa-dri
    # video
    libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
    # OpenCV runtime, opened with dlopen
    libopencv-core406 libopencv-imgproc406
    # filters
    libjsoncpp-dev
    # tests, CI and demo
    libgtest-dev libgmock-dev libbenchmark-dev clang-format plasma-workspace-wallpapers
    # a comma-decimal locale, so the tests can prove files are written locale-independently
    locales-all
    # the libFuzzer targets (ENABLE_FUZZING) are built with clang
    clang
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == *"install ok installed"* ]] || missing+=("$package")
done

node_major() { node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0; }
if [[ "$(node_major)" != "20" ]]; then
    missing+=(nodejs npm)
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

if ((${#missing[@]})); then
    echo "setup-debian: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
else
    echo "setup-debian: all Debian packages present"
fi

if [[ "$(node_major)" != "20" ]]; then
    echo "setup-debian: Node.js 20 is required (found $(node --version 2>/dev/null || echo none))" >&2
    exit 1
fi

# Test-only npm packages (the glTF validator), pinned by the lock file.
if [[ ! -d node_modules ]] || [[ package-lock.json -nt node_modules ]]; then
    npm ci --no-audit --no-fund
    touch node_modules
fi
