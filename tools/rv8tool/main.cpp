/*
 * Passes the arguments after the program name to RunRV8Tool and returns its result.
 */
#include "RV8ToolCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunRV8Tool(args, std::cout, std::cerr);
}
