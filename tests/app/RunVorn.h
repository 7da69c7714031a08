/*
 * Starts the executable through popen and waits for its end; args passes through the shell, so an
 * empty argument is written ''. The status is -1 when popen fails or no normal exit is reported.
 */
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct RunResult {
    int status;
    std::string output;
};

/// Runs the executable headless with the arguments; stdout and stderr together.
inline RunResult RunVorn(const std::string& args) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(VORN_EXECUTABLE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
