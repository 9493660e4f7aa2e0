#pragma once

// A translation into no language: every text comes back about 40 % longer, as German or French
// often do, with accented letters the fonts must show, and with its placeholders (%1..%9, %n), its
// access letter ("&") and any markup untouched. Windows that show such texts whole will show
// real translations whole.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QString>
#include <QTranslator>

#include <cmath>

namespace pseudo {

inline QString Lengthen(const QString& text) {
    if (text.isEmpty())
        return text;
    // Each vowel a, e, i, o, u in turn takes one of its four accents.
    static const QString accented = QStringLiteral("áàâäéèêëíìîïóòôöúùûü");
    static const QString filler = QStringLiteral("äöüßéèñç");
    const bool markup = text.contains(QLatin1Char('<'));
    QString out;
    bool inTag = false;
    int letters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (markup && (c == QLatin1Char('<') || inTag)) {
            inTag = c != QLatin1Char('>');
            out += c;
            continue;
        }
        if (markup && c == QLatin1Char('&')) { // an entity, "&amp;" or "&eacute;"
            const qsizetype end = text.indexOf(QLatin1Char(';'), i);
            const qsizetype stop = end < 0 ? text.size() : end + 1;
            out += text.mid(i, stop - i);
            i = stop - 1;
            continue;
        }
        // Placeholders and the access letter go through as they are.
        if ((c == QLatin1Char('%') || c == QLatin1Char('&')) && i + 1 < text.size()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isLetter())
            ++letters;
        const qsizetype vowel = QStringLiteral("aeiou").indexOf(c);
        out += vowel >= 0 ? accented.at(vowel * 4 + i % 4) : c;
    }
    if (letters == 0)
        return out; // numbers and signs stay as they are
    // The padding goes before any closing dots, colon or blanks so the text still reads as one.
    qsizetype end = out.size();
    for (bool more = true; more && end > 0;) {
        more = false;
        if (markup && out.at(end - 1) == QLatin1Char('>')) // closing tags
            end = out.lastIndexOf(QLatin1Char('<'), end - 1), more = end > 0;
        else if (QStringLiteral(".: )").contains(out.at(end - 1)))
            --end, more = true;
    }
    const int extra = int(std::ceil(text.size() * 0.4));
    QString padding;
    for (int k = 0; k < extra; ++k)
        padding += filler.at(k % filler.size());
    out.insert(end, padding);
    return out;
}

// Lengthens, in place, every text the window shows, as the pseudo-language would have, and lets
// the window fit them (its FitTexts): for texts that do not go through the translator yet.
inline void LengthenInPlace(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->parentWidget() && control->parentWidget()->inherits("QAbstractSpinBox"))
            continue;
        if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull())
            label->setText(Lengthen(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(Lengthen(button->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(Lengthen(group->title()));
    }
    if (window->metaObject()->indexOfMethod("FitTexts()") >= 0)
        QMetaObject::invokeMethod(window, "FitTexts");
}

class PseudoTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!source || !*source)
            return {};
        ++asked_;
        return Lengthen(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

    // How many texts the program has asked for: none means nothing is translatable yet.
    int Asked() const { return asked_; }

private:
    mutable int asked_ = 0;
};

} // namespace pseudo
