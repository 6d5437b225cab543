#!/usr/bin/env bash
# Copies the pictures of the README (docs/) and of the user manual
# (data/tools/manual/) from the pictures the test suite draws of the shipped
# sample project into build/screenshots: the project screen's pages
# (SampleProjectScreen), the field and mask editors (SampleEditorsPictures) and
# the pages of its PDF report, rendered by poppler's pdftoppm at 90 dpi
# (ReportTest.ShippedSampleReport...). The README shows the English program,
# the manual, written in French, the French one.
#
# Run from anywhere, after the suite has run (scripts/test):
#   scripts/images/docs-pictures.sh
# then rebuild, so that the manual is laid out again with its new pictures.
set -euo pipefail
cd "$(dirname "$0")/../.."
shots=build/screenshots

copy() {
  if [ ! -f "$shots/$1" ]; then
    echo "docs-pictures: $shots/$1 is missing: run the tests first (scripts/test)" >&2
    exit 1
  fi
  cp "$shots/$1" "$2"
}

# README
copy sample-project-page-7.png docs/main-window.png
copy sample-report-2.png docs/report-page.png

# User manual (French)
copy sample-project-page-1-fr.png data/tools/manual/projet.png
copy sample-project-page-2-fr.png data/tools/manual/meteo.png
copy sample-project-page-3-fr.png data/tools/manual/site.png
copy sample-project-page-5-fr.png data/tools/manual/champs.png
copy sample-project-page-7-fr.png data/tools/manual/resultats.png
copy sample-field-editor-fr.png data/tools/manual/editeur-champ.png
copy sample-mask-editor-fr.png data/tools/manual/masque.png
copy sample-report-fr-2.png data/tools/manual/rapport.png
echo "docs-pictures: README and manual pictures copied from $shots"
