#pragma once

#include <QString>
#include <QStringList>

// Gathers what one player action told (a letter placed, then the new place on the board) into
// one sentence, so a screen reader speaks once per action instead of cutting itself short.
class SpokenNews {
public:
    // final: the place on the board is left out of this sentence (a solved phrase, a round
    // over); the player hears what to press next instead.
    void Add(const QString& part, bool final = false) {
        if (!part.isEmpty())
            parts_ << part;
        final_ = final_ || final;
    }
    void SetPosition(const QString& position) { position_ = position; }
    bool Pending() const { return !parts_.isEmpty() || !position_.isEmpty(); }
    // The sentence, and a fresh start.
    QString Take() {
        QStringList all = parts_;
        if (!final_ && !position_.isEmpty())
            all << position_;
        parts_.clear();
        position_.clear();
        final_ = false;
        return all.join(QLatin1Char(' '));
    }

private:
    QStringList parts_;
    QString position_;
    bool final_ = false;
};
