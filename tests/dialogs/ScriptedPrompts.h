#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QString>

#include <optional>

// Answers every box from a script and records what was asked. An input answer of nullopt
// cancels; an empty script cancels too.
class ScriptedPrompts final : public Prompts {
public:
    struct Asked {
        Kind kind;
        QString caption; // input boxes only
        QString text;    // message, question or input prompt
        QString value;   // what the input box held when shown
        int maxLength = -1;
    };

    QList<Asked> asked;
    QList<std::optional<QString>> inputAnswers;
    Answer questionAnswer = Answer::No;

    void Message(QWidget*, Kind kind, const QString& text) override {
        asked.append({kind, {}, text, {}, -1});
    }
    Answer Question(QWidget*, Kind kind, const QString& text) override {
        asked.append({kind, {}, text, {}, -1});
        return questionAnswer;
    }
    bool Input(QWidget* parent, const QString& caption, const QString& prompt,
               QString& value) override {
        return LimitedInput(parent, caption, prompt, value, -1);
    }
    bool LimitedInput(QWidget*, const QString& caption, const QString& prompt, QString& value,
                      int maxLength) override {
        asked.append({Kind::Information, caption, prompt, value, maxLength});
        if (inputAnswers.isEmpty())
            return false;
        const std::optional<QString> answer = inputAnswers.takeFirst();
        if (!answer)
            return false;
        value = *answer;
        return true;
    }
};
