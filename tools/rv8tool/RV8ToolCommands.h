#pragma once

#include <ostream>
#include <string>
#include <vector>

// rv8tool's commands, callable without a process. Args are the words after the program name.
// Returns the exit code: 0 done, 1 failed (the message is one line on err), 2 wrong arguments
// (a usage line on err).
int RunRV8Tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The one-line summary of the command words.
extern const char* const RV8ToolUsage;
