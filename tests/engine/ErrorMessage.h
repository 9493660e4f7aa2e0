#pragma once

#include "KelException.h"

#include <QString>

#include <functional>

// The message of the engine error that call raises, or an empty string when it raises none.
inline QString ErrorMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const KelException& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
