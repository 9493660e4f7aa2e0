#pragma once

#include <QRect>
#include <QSize>

// Where the phrasebook manager's controls stand for a given client size. The group box follows
// every window edge and the list every group box edge; Rename and Delete follow the bottom and
// keep their centres at the same share of the group box's width; Close follows the bottom
// right corner. Controls inside the group box are placed relative to it.
struct BooksManagerLayout {
    static constexpr QSize DesignClient{234, 287};

    // The buttons' widths: the design's, or wider where a translated caption needs it.
    struct Widths {
        int cmdAdd = 79;
        int cmdRename = 83;
        int cmdDelete = 83;
        int cmdClose = 83;
    };

    QRect fraName;
    QRect cmdAdd;
    QRect lstBooks;
    QRect cmdRename;
    QRect cmdDelete;
    QRect cmdClose;

    static BooksManagerLayout At(QSize client); // at the design's widths
    static BooksManagerLayout At(QSize client, const Widths& widths);
    // The smallest client area in which buttons of these widths stand apart inside the group
    // box: the design size for the design's widths.
    static QSize MinimumClient(const Widths& widths);
};
