/*
 * Stands in for the Prompts interface in tests. Message, Question and Input each append their kind
 * and text to shown, in call order. Question returns whatever questionAnswer holds, No unless a
 * test sets it. Input always declines, and its prompt is logged with the Information kind.
 */
#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QString>

// Records every message and answers questions and input boxes from a script.
class FakePrompts final : public Prompts {
public:
    struct Shown {
        Kind kind;
        QString text;
    };

    QList<Shown> shown;
    Answer questionAnswer = Answer::No;

    void Message(QWidget*, Kind kind, const QString& text) override { shown.append({kind, text}); }
    Answer Question(QWidget*, Kind kind, const QString& text) override {
        shown.append({kind, text});
        return questionAnswer;
    }
    bool Input(QWidget*, const QString&, const QString& prompt, QString&) override {
        shown.append({Kind::Information, prompt});
        return false;
    }
};
