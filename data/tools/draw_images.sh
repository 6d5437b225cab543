#!/usr/bin/env bash
# Redraws the pictures of the About and splash pages that Orventa draws itself
# (logos, product icon, splash photographs) into data/Images. The tool is built
# here with the compiler alone; it needs the packages of scripts/setup.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -O1 -I"$root/tests" -I"$root" \
  "$root/data/tools/DrawImages.cpp" "$root/tests/support/Screenshot.cpp" "$root/tests/support/TestJpeg.cpp" \
  "$root/tests/support/DocsPictures.cpp" "$root/foundation/widgets/ProgramFonts.cpp" \
  -DORVENTA_SCREENSHOT_DIR="\"$work\"" -DORVENTA_SOURCE_DIR="\"$root\"" \
  $(fltk-config --use-images --ldflags) -lgtest -lpthread -lboost_filesystem -lz -ljpeg -o "$work/DrawImages"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/DrawImages" "$root/data/Images"
