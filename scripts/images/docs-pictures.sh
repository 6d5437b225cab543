#!/usr/bin/env bash
# Copies the pictures of the README (docs/) and of the user manual
# (data/tools/manual/) from the pictures the test suite draws of the shipped
# sample project into build/screenshots: the project screen's pages
# (SampleProjectScreen), the field and mask editors (SampleEditorsPictures) and
# the pages of its PDF report, rendered by poppler's pdftoppm at 90 dpi
# (ReportTest.ShippedSampleReport...). The README shows the English program,
# the manual, written in French, the French one. Which picture goes where is
# listed in docs-pictures.txt beside this script; the suite fails while a
# committed copy differs from the picture it draws.
#
# Run from anywhere, after the suite has run (scripts/test):
#   scripts/images/docs-pictures.sh
# then rebuild, so that the manual is laid out again with its new pictures.
set -euo pipefail
cd "$(dirname "$0")/../.."
shots=build/screenshots

while read -r shot committed; do
  case "$shot" in ''|'#'*) continue ;; esac
  if [ ! -f "$shots/$shot" ]; then
    echo "docs-pictures: $shots/$shot is missing: run the tests first (scripts/test)" >&2
    exit 1
  fi
  cp "$shots/$shot" "$committed"
done < scripts/images/docs-pictures.txt
echo "docs-pictures: README and manual pictures copied from $shots"
