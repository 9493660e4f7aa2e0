/*
 * Implements the unattended prompts: each call writes its kind and text to standard error.
 * Questions answer No and input boxes return false, leaving the value untouched.
 */
#include "ReportPrompts.h"

#include <cstdio>

void ReportLine(const QString& line) {
    QString flat = line;
    // Newlines become blanks, so one prompt stays one line.
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s\n", flat.toUtf8().constData());
    std::fflush(stderr);
}

void ReportPrompts::Message(QWidget*, Kind, const QString& text) {
    ReportLine(QStringLiteral("message: ") + text);
}

Prompts::Answer ReportPrompts::Question(QWidget*, Kind, const QString& text) {
    ReportLine(QStringLiteral("question: ") + text);
    return Answer::No;
}

bool ReportPrompts::Input(QWidget*, const QString&, const QString& prompt, QString&) {
    ReportLine(QStringLiteral("input: ") + prompt);
    return false;
}
