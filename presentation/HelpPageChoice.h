#pragma once

#include <QString>

// The help page for the player's language in `folder` (which ends with "/"): "Vexlet.<lang>.html"
// when that file is there, else the English "Vexlet.html".
QString HelpPageFor(const QString& folder, const QString& language);
