#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class RichText;
class SceneObject;
}  // namespace Engine
namespace Outside {
struct DebugOption;
}

/// The debug console's options panel as a tester sees it in a development build: F1 opens and
/// closes a plain list of the registered options, by category, a page at a time. Tapping an
/// action runs it; tapping a true/false property flips it; tapping another property edits it:
/// typed text, Backspace, Return to set it, Escape to leave it. Lives across scenes.
class Panel_Debug_Options : public Engine::Component {
public:
    /// The key that opens and closes the panel.
    static constexpr const char* kKey = "F1";
    static constexpr int kRowsPerPage = 22;

    /// The panel, made (kept across scene loads) when there is none yet; null in a release build.
    static Panel_Debug_Options* CreateOnce();

    bool IsOpen() const { return _open; }
    void Open();
    void Close();
    int Page() const { return _page; }
    int PageCount() const;
    /// The option being typed into, or empty.
    const std::string& Editing() const { return _editing; }

protected:
    void Update() override;

private:
    struct Row {
        std::string Category;
        const Outside::DebugOption* Option = nullptr;  // null: the category's heading
    };
    std::vector<Row> Rows() const;
    void Rebuild();
    void RefreshValues();
    void OnRow(const Outside::DebugOption& option);
    void Commit();

    bool _open = false;
    bool _dirty = false;
    int _page = 0;
    std::string _editing;  // "category\ndisplay name" of the option typed into
    std::string _typed;
    Engine::Handle<Engine::SceneObject> _content;
    std::vector<std::pair<const Outside::DebugOption*, Engine::Handle<Engine::RichText>>> _values;
};
