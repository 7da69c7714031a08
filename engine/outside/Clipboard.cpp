/*
 * Keeps the clipboard as one in-process string; writes are journalled, while reads and Reset are
 * not.
 */
#include "engine/outside/Clipboard.h"

#include "engine/outside/Journal.h"

namespace Outside {
namespace {

std::string& Text() {
    static std::string text;
    return text;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    Journal::Record("Clipboard", "SetText", {text});
    Text() = text;
}

std::string Clipboard::GetText() { return Text(); }
void Clipboard::Reset() { Text().clear(); }

}  // namespace Outside
