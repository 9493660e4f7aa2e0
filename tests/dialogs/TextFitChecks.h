#pragma once

// What a player would call a broken window: a caption cut off at its control's edge, a control
// reaching out of its window or group, two controls on top of each other. Measured the way the
// style draws: a text needs its advance at the control's font inside the room the style leaves it.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace textfit {

inline QString Plain(QString text) {
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

inline QString Describe(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName().isEmpty()
                                             ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName(),
                                         w->accessibleName());
}

// Room the style leaves the text of a button, and the width the text takes.
inline QString ButtonClip(const QAbstractButton* button) {
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const int textWidth = button->fontMetrics().horizontalAdvance(Plain(button->text()));
    int room = 0;
    if (qobject_cast<const QPushButton*>(button)) {
        room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        if (!button->icon().isNull())
            room -= button->iconSize().width() + 4;
    } else {
        const auto element = qobject_cast<const QRadioButton*>(button)
                                 ? QStyle::SE_RadioButtonContents
                                 : QStyle::SE_CheckBoxContents;
        room = button->style()->subElementRect(element, &option, button).width();
    }
    if (textWidth <= room)
        return {};
    return QStringLiteral("%1: text %2 px in %3 px").arg(Describe(button)).arg(textWidth).arg(room);
}

inline QString LabelClip(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        return needed <= label->height() ? QString()
                                         : QStringLiteral("%1: wrapped text %2 px high in %3 px")
                                               .arg(Describe(label))
                                               .arg(needed)
                                               .arg(label->height());
    }
    const QString shown = label->buddy() ? Plain(label->text()) : label->text();
    const int textWidth = Qt::mightBeRichText(shown) && label->textFormat() != Qt::PlainText
                              ? label->sizeHint().width() - 2 * label->margin()
                              : label->fontMetrics().horizontalAdvance(shown);
    if (textWidth <= room.width())
        return {};
    return QStringLiteral("%1: text %2 px in %3 px")
        .arg(Describe(label))
        .arg(textWidth)
        .arg(room.width());
}

inline QString GroupClip(const QGroupBox* group) {
    if (group->title().isEmpty())
        return {};
    const int textWidth = group->fontMetrics().horizontalAdvance(Plain(group->title()));
    const int room = group->width() - 16; // the caption starts 8 in and needs as much after it
    return textWidth <= room ? QString()
                             : QStringLiteral("%1: title %2 px in %3 px")
                                   .arg(Describe(group))
                                   .arg(textWidth)
                                   .arg(room);
}

// Where a control shows something, in its parent's coordinates: a one-line label only where its
// letters are inked (a title's empty descent may hold a small line under it), any other control
// all over.
inline QRect Shows(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull() ||
        Qt::mightBeRichText(label->text()))
        return control->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->buddy() ? Plain(label->text()) : label->text();
    const QRect line = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(metrics.horizontalAdvance(text), metrics.height()),
                                           label->contentsRect());
    const QRect ink =
        metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
    return ink.translated(label->pos()).intersected(label->geometry());
}

// Every problem found in window's controls, one line each; empty when the window looks right.
inline QStringList Problems(const QWidget* window) {
    QStringList problems;
    const auto controls = window->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        if (!control->isVisibleTo(window) || control->isWindow())
            continue;
        QString clip;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            clip = ButtonClip(button);
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            clip = LabelClip(label);
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            clip = GroupClip(group);
        if (!clip.isEmpty())
            problems.append(clip);
    }
    // Siblings: inside their parent, apart from each other unless one stands on the other.
    QList<const QWidget*> parents{window};
    for (const QWidget* control : controls)
        if (!parents.contains(control->parentWidget()))
            parents.append(control->parentWidget());
    for (const QWidget* parent : parents) {
        if (parent->inherits("QComboBox") || parent->inherits("QAbstractScrollArea") ||
            parent->inherits("QAbstractSpinBox"))
            continue; // a compound control's own parts
        QList<const QWidget*> siblings;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(window) && !child->isWindow())
                siblings.append(child);
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            const QRect a = siblings[i]->geometry();
            const QRect inkA = Shows(siblings[i]);
            if (!parent->rect().contains(a))
                problems.append(QStringLiteral("%1 reaches out of %2")
                                    .arg(Describe(siblings[i]), Describe(parent)));
            for (qsizetype j = i + 1; j < siblings.size(); ++j) {
                const QRect b = siblings[j]->geometry();
                if (inkA.intersects(Shows(siblings[j])) && !a.contains(b) && !b.contains(a))
                    problems.append(QStringLiteral("%1 overlaps %2")
                                        .arg(Describe(siblings[i]), Describe(siblings[j])));
            }
        }
    }
    return problems;
}

} // namespace textfit
