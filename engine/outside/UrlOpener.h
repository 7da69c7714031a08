#pragma once

#include <string>
#include <vector>

namespace Outside {

/// Opens links in the system browser or store. On this machine it opens
/// nothing: the journal and `OpenedUrls` keep what was asked.
class UrlOpener {
public:
    static void OpenUrl(const std::string& url);
    static std::vector<std::string> OpenedUrls();
    static void Reset();
};

}  // namespace Outside
