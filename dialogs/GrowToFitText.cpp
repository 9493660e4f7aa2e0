#include "GrowToFitText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Controls whose far edge lies this close to the farthest one stand against the far edge.
constexpr int EdgeSlack = 12;
// A control whose margins to either side differ by no more than this stands centred.
constexpr int CentreSlack = 3;
// The least gap a word-wrapped label keeps to what stands beside it when it widens.
constexpr int Gap = 8;

QString Shown(QString text) {
    // "&&" shows one ampersand; a lone "&" marks the access letter and takes no room.
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

int PushButtonNeeds(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    const QStyle* style = button->style();
    width += 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    width += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    if (button->autoDefault() || button->isDefault())
        width += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
    return width;
}

// The axis a control grows along: x (wider) or y (taller).
struct Axis {
    bool vertical;
    int Start(const QRect& r) const { return vertical ? r.y() : r.x(); }
    int End(const QRect& r) const { return vertical ? r.y() + r.height() : r.x() + r.width(); }
    int Extent(QSize s) const { return vertical ? s.height() : s.width(); }
    bool CrossOverlap(const QRect& a, const QRect& b) const {
        return vertical ? a.x() < b.x() + b.width() && b.x() < a.x() + a.width()
                        : a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
    }
    QRect Longer(QRect r, int d) const {
        return vertical ? r.adjusted(0, 0, 0, d) : r.adjusted(0, 0, d, 0);
    }
    QRect Moved(const QRect& r, int d) const {
        return vertical ? r.translated(0, d) : r.translated(d, 0);
    }
    QSize Longer(QSize s, int d) const {
        return vertical ? QSize(s.width(), s.height() + d) : QSize(s.width() + d, s.height());
    }
};

bool IsContainer(const QWidget* widget) {
    const QMetaObject* kind = widget->metaObject();
    return qobject_cast<const QGroupBox*>(widget) || kind == &QFrame::staticMetaObject ||
           kind == &QWidget::staticMetaObject;
}

// The controls the dialog places itself inside parent: not windows, not what a layout places.
std::vector<QWidget*> Controls(const QWidget* parent) {
    std::vector<QWidget*> controls;
    const QLayout* layout = parent->layout();
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !(layout && layout->indexOf(child) >= 0))
            controls.push_back(child);
    return controls;
}

bool Contains(const std::vector<QWidget*>& list, const QWidget* widget) {
    return std::find(list.begin(), list.end(), widget) != list.end();
}

class Grower {
public:
    Grower(QWidget* root, QSize client) : root_(root), client_(client) {}

    void FitAll(QWidget* container) {
        const std::vector<QWidget*> controls = Controls(container);
        for (QWidget* control : controls)
            if (IsContainer(control))
                FitAll(control);
        for (QWidget* control : controls) {
            if (const int d = GrowToFitText::WidthShortfall(control); d > 0)
                Grow(control, d, Axis{false});
            if (GrowToFitText::HeightShortfall(control) > 0)
                WidenOrGrowDown(control);
            Spill(control);
        }
    }

    QSize Client() const { return client_; }

private:
    QSize SizeOf(const QWidget* widget) const { return widget == root_ ? client_ : widget->size(); }

    // Lengthens control by d along the axis; what stands beyond it moves on, a frame it stands
    // on grows with it, and its parent grows when they no longer fit inside it.
    // `rider`, when given, stands on control and has grown already: it stays where it is.
    void Grow(QWidget* control, int d, Axis axis, QWidget* rider = nullptr) {
        QWidget* parent = control->parentWidget();
        const int parentEnd = axis.Extent(SizeOf(parent));
        const std::vector<QWidget*> siblings = Controls(parent);
        const QRect old = control->geometry();
        std::vector<std::pair<QWidget*, QRect>> changed{{control, old}};
        if (rider)
            changed.emplace_back(rider, rider->geometry());
        control->setGeometry(axis.Longer(old, d));
        for (QWidget* sibling : siblings)
            if (sibling != control && sibling->geometry().contains(old)) {
                changed.emplace_back(sibling, sibling->geometry());
                sibling->setGeometry(axis.Longer(sibling->geometry(), d));
            }
        // Whatever stands beyond a moved control moves too.
        std::vector<QRect> pushers{old};
        for (bool more = true; more;) {
            more = false;
            for (QWidget* sibling : siblings) {
                if (IsChanged(changed, sibling))
                    continue;
                const QRect at = sibling->geometry();
                const bool beyond =
                    std::any_of(pushers.begin(), pushers.end(), [&](const QRect& p) {
                        return axis.Start(at) >= axis.End(p) && axis.CrossOverlap(at, p);
                    });
                if (!beyond)
                    continue;
                changed.emplace_back(sibling, at);
                sibling->setGeometry(axis.Moved(at, d));
                pushers.push_back(at);
                more = true;
            }
        }
        int needed = parentEnd;
        for (const auto& [widget, before] : changed)
            needed = std::max(needed, axis.End(widget->geometry()) +
                                          std::max(0, parentEnd - axis.End(before)));
        if (needed <= parentEnd)
            return;
        if (parent != root_) {
            Grow(parent, needed - parentEnd, axis);
            return;
        }
        // The far edge: where the farthest control reached before anything moved.
        std::vector<QWidget*> done;
        int farthest = 0;
        for (const auto& [widget, before] : changed) {
            done.push_back(widget);
            farthest = std::max(farthest, axis.End(before));
        }
        for (const QWidget* sibling : siblings)
            if (!Contains(done, sibling))
                farthest = std::max(farthest, axis.End(sibling->geometry()));
        Follow(parentEnd, farthest, needed - parentEnd, done, axis);
        client_ = axis.Longer(client_, needed - parentEnd);
    }

    // The window grows by d from oldEnd: what stood centred stays centred, and what stood against
    // its far edge (reaching `farthest`) stays against it, a control reaching across the first
    // half of the window by growing, any other by moving (with what stands on it). Inside a group
    // nothing follows, so rows of choices keep together.
    void Follow(int oldEnd, int farthest, int d, const std::vector<QWidget*>& done, Axis axis) {
        std::vector<QWidget*> rest;
        for (QWidget* control : Controls(root_))
            if (!Contains(done, control))
                rest.push_back(control);
        // The larger first: a frame or shape moves before what stands on it, and takes it along.
        std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) {
            return a->width() * a->height() > b->width() * b->height();
        });
        std::vector<QWidget*> moved;
        // Moves control, and what stands on it, by `by`.
        const auto move = [&](QWidget* control, int by) {
            const QRect at = control->geometry();
            control->setGeometry(axis.Moved(at, by));
            moved.push_back(control);
            for (QWidget* rider : rest)
                if (rider != control && !Contains(moved, rider) && at.contains(rider->geometry())) {
                    rider->setGeometry(axis.Moved(rider->geometry(), by));
                    moved.push_back(rider);
                }
        };
        for (QWidget* control : rest) {
            const QRect at = control->geometry();
            if (Contains(moved, control))
                continue;
            const bool filled = IsContainer(control) && !Controls(control).empty();
            const auto* label = qobject_cast<const QLabel*>(control);
            // Centred across the window: a group, a frame across most of it or a centred text
            // widens, anything else moves half the way, so it stays centred.
            if (!axis.vertical &&
                std::abs(axis.Start(at) - (oldEnd - axis.End(at))) <= CentreSlack) {
                if (filled || axis.Start(at) < oldEnd / 5 ||
                    (label && (label->alignment() & Qt::AlignHCenter)))
                    control->setGeometry(axis.Longer(at, d));
                else
                    move(control, d / 2);
                continue;
            }
            if (axis.End(at) < farthest - EdgeSlack)
                continue;
            if (axis.Start(at) < oldEnd / 2 || filled)
                control->setGeometry(axis.Longer(at, d));
            else
                move(control, d);
        }
    }

    // A label sized to its (longer) text may now reach past the frame it starts on, or out of its
    // group or the window: that grows to hold it with the margin it keeps on its near side.
    void Spill(QWidget* control) {
        const Axis across{false};
        QWidget* parent = control->parentWidget();
        const QRect at = control->geometry();
        for (QWidget* sibling : Controls(parent)) {
            const QRect frame = sibling->geometry();
            // Frames and shapes hold what starts on them; a text control holds nothing.
            if (sibling == control || qobject_cast<const QLabel*>(sibling) ||
                qobject_cast<const QAbstractButton*>(sibling) || !frame.contains(at.topLeft()) ||
                frame.contains(at))
                continue;
            const int past = across.End(at) + (at.x() - frame.x()) - across.End(frame);
            if (past > 0)
                Grow(sibling, past, across, control);
            return;
        }
        const int parentEnd = SizeOf(parent).width();
        const int needed = across.End(at) + std::min(at.x(), 2 * Gap);
        if (across.End(at) <= parentEnd || needed <= parentEnd)
            return;
        if (parent != root_) {
            Grow(parent, needed - parentEnd, across);
            return;
        }
        int farthest = 0;
        for (const QWidget* sibling : Controls(parent))
            if (sibling != control)
                farthest = std::max(farthest, across.End(sibling->geometry()));
        Follow(parentEnd, farthest, needed - parentEnd, {control}, across);
        client_ = across.Longer(client_, needed - parentEnd);
    }

    // A wrapped label first takes free room beside it; only when that is not enough does it grow
    // taller.
    void WidenOrGrowDown(QWidget* control) {
        auto* label = static_cast<QLabel*>(control);
        const QRect at = label->geometry();
        QWidget* parent = label->parentWidget();
        int limit = SizeOf(parent).width() - Gap;
        for (const QWidget* sibling : Controls(parent)) {
            const QRect other = sibling->geometry();
            if (sibling == label)
                continue;
            if (other.contains(at))
                limit = std::min(limit, at.x() + at.width()); // on a frame: keep its margins
            else if (other.x() >= at.x() + at.width() && Axis{false}.CrossOverlap(other, at))
                limit = std::min(limit, other.x() - Gap);
        }
        for (int width = at.width() + 1; at.x() + width <= limit; ++width)
            if (label->heightForWidth(width) <= at.height()) {
                label->resize(width, at.height());
                return;
            }
        Grow(label, GrowToFitText::HeightShortfall(label), Axis{true});
    }

    static bool IsChanged(const std::vector<std::pair<QWidget*, QRect>>& changed,
                          const QWidget* widget) {
        return std::any_of(changed.begin(), changed.end(),
                           [widget](const auto& entry) { return entry.first == widget; });
    }

    QWidget* root_;
    QSize client_;
};

} // namespace

namespace GrowToFitText {

int WidthShortfall(const QWidget* control) {
    int needed = 0;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || label->text().isEmpty())
            return 0;
        needed = label->sizeHint().width();
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return 0;
        needed = PushButtonNeeds(button);
    } else if (const auto* box = qobject_cast<const QAbstractButton*>(control)) {
        // A check box or radio button: its text beside the mark, in the room the style leaves.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const auto element = qobject_cast<const QRadioButton*>(box) ? QStyle::SE_RadioButtonContents
                                                                    : QStyle::SE_CheckBoxContents;
        const int room = box->style()->subElementRect(element, &option, box).width();
        needed = box->width() - room + box->fontMetrics().horizontalAdvance(Shown(box->text()));
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        if (group->title().isEmpty())
            return 0;
        // The caption starts 8 pixels in and leaves as much of the top line after it.
        needed = group->fontMetrics().horizontalAdvance(Shown(group->title())) + 16;
    }
    return std::max(0, needed - control->width());
}

int HeightShortfall(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || !label->wordWrap() || label->text().isEmpty())
        return 0;
    return std::max(0, label->heightForWidth(label->width()) - label->height());
}

QSize Fit(QWidget* window, QSize client) {
    Grower grower(window, client);
    grower.FitAll(window);
    return grower.Client();
}

} // namespace GrowToFitText
