#!/bin/sh
# Refreshes translations/vexlet_<lang>.ts from the sources: new texts come in unfinished, the
# translations made so far are kept, texts the game no longer has are dropped. Run it after
# changing any text the player sees, and commit the .ts files with the change.
# assets/ is read too: texts the shipped content declares (such as painted captions) live there.
set -e
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$LUPDATE" -locations none -no-obsolete -extensions cpp,h \
    game dialogs presentation platform engine assets \
    -ts translations/vexlet_de.ts translations/vexlet_fr.ts translations/vexlet_es.ts
