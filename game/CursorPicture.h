#pragma once

#include <QImage>
#include <QString>

// The column marker under the current column: "cursor.png" from the program folder, or the
// same 11 x 12 picture drawn from its pixel table when the file is missing or unreadable.
QImage ColumnMarkerPicture(const QString& programFolder);

// The marker drawn from its pixel table.
QImage ColumnMarkerFromTable();
