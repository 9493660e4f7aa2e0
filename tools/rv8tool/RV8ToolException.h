#pragma once

#include "KelException.h"

// Failures of rv8tool's own work (arguments aside): unreadable files, unsuitable pictures.
class RV8ToolException : public KelException {
public:
    explicit RV8ToolException(const std::string& message) : KelException(message) {}
};
