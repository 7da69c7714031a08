/*
 * Notes each requested link in the journal and in one process-wide list instead of opening it;
 * `Reset` empties the list and leaves the journal alone.
 */
#include "engine/outside/UrlOpener.h"

#include "engine/outside/Journal.h"

namespace Outside {
namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

void UrlOpener::OpenUrl(const std::string& url) {
    Journal::Record("UrlOpener", "OpenUrl", {url});
    Opened().push_back(url);
}

std::vector<std::string> UrlOpener::OpenedUrls() { return Opened(); }
void UrlOpener::Reset() { Opened().clear(); }

}  // namespace Outside
