#pragma once

#include <string>

namespace Outside {

/// The system clipboard of the stand-in platform (in process). Main thread only.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
    static void Reset();
};

}  // namespace Outside
