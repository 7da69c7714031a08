/*
 * Draws the registered debug options as a paged list and turns taps and typed keys into calls on
 * them. Rows flattens the option containers into headings and options, Rebuild makes the widgets
 * for one page of that list, and RefreshValues keeps their values current. Button handlers change
 * the state and set _dirty, and Update then replaces the widgets. An edit is remembered by its key
 * text, so it survives a rebuild.
 */
#include "Project/Scripts/GameCore/Panel_Debug_Options.h"

#include <algorithm>
#include <map>

#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/outside/DebugConsole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

using Vorn::UI::Widgets_Game_UI;

namespace {

constexpr float kRowHeight = 36.0f;
constexpr Engine::Color kHeading{0.95f, 0.8f, 0.35f, 1.0f};
constexpr Engine::Color kRow{0.22f, 0.25f, 0.38f, 1.0f};
constexpr Engine::Color kEditingRow{0.45f, 0.35f, 0.15f, 1.0f};

// Options must differ in category or shown name to be edited apart, because Commit finds its
// target by this text alone.
std::string Key(const Outside::DebugOption& option) {
    return option.Category + "\n" + (option.DisplayName.empty() ? option.Name : option.DisplayName);
}

const std::string& Shown(const Outside::DebugOption& option) {
    return option.DisplayName.empty() ? option.Name : option.DisplayName;
}

void DropLastCharacter(std::string& text) {
    // A whole UTF-8 sequence goes at once.
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Bytes of the form 10xxxxxx continue a sequence. For "é", C3 A9, the byte A9 masks to 80
        // and the loop goes on; C3 masks to C0 and it stops.
        if ((c & 0xc0) != 0x80) break;
    }
}

}  // namespace

Panel_Debug_Options* Panel_Debug_Options::CreateOnce() {
    if (!SROptions::IsDevelopmentBuild()) return nullptr;
    if (auto* existing = Engine::FindObjectOfType<Panel_Debug_Options>(true)) return existing;
    auto& root = Engine::SceneObject::Create("Panel_Debug_Options");
    root.AddComponent<Engine::RectTransform>();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(32000);  // over every screen and popup of the game
    root.AddComponent<Engine::GraphicRaycaster>();
    root.DontDestroyOnLoad();
    return &root.AddComponent<Panel_Debug_Options>();
}

std::vector<Panel_Debug_Options::Row> Panel_Debug_Options::Rows() const {
    // Categories in the order they first appear; within one, by sort index, then as declared.
    std::vector<std::string> categories;
    // The map groups the options but would iterate by name, so the order of first appearance is
    // kept apart in categories.
    std::map<std::string, std::vector<const Outside::DebugOption*>> byCategory;
    for (const auto& container : Outside::DebugConsole::OptionContainers())
        for (const auto& option : container->Options) {
            if (!byCategory.count(option.Category)) categories.push_back(option.Category);
            // Rows and click handlers keep these pointers, so a registered container must not be
            // freed or have its list changed while the panel shows it.
            byCategory[option.Category].push_back(&option);
        }
    std::vector<Row> rows;
    for (const auto& category : categories) {
        auto& options = byCategory[category];
        std::stable_sort(options.begin(), options.end(), [](const auto* a, const auto* b) {
            // An option with no index counts as 0: it comes before 1 and after any negative index.
            return a->SortIndex.value_or(0) < b->SortIndex.value_or(0);
        });
        rows.push_back({category, nullptr});
        for (const auto* option : options) rows.push_back({category, option});
    }
    return rows;
}

int Panel_Debug_Options::PageCount() const {
    const int rows = static_cast<int>(Rows().size());
    // Rounds up, with headings counted as rows: 22 rows give (22 + 21) / 22 = 1 page and 23 give
    // 2. An empty list still has one page.
    return std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
}

void Panel_Debug_Options::Open() {
    _open = true;
    // The list may have become shorter since the panel was last open.
    _page = std::min(_page, PageCount() - 1);
    Rebuild();
}

void Panel_Debug_Options::Close() {
    _open = false;
    _editing.clear();
    Rebuild();
}

void Panel_Debug_Options::Update() {
    if (Engine::Input::WasKeyPressedThisFrame(kKey) && Outside::DebugConsole::IsTriggerEnabled()) {
        if (_open) Close();
        else Open();
        return;
    }
    if (_open && !_editing.empty()) {
        // Text is added before the keys are looked at, so characters that arrive in the same frame
        // as Return are part of what is set.
        _typed += Engine::Input::TextThisFrame();
        if (Engine::Input::WasKeyPressedThisFrame("Backspace")) DropLastCharacter(_typed);
        if (Engine::Input::WasKeyPressedThisFrame("Return")) Commit();
        if (Engine::Input::WasKeyPressedThisFrame("Escape")) {
            _editing.clear();
            _dirty = true;
        }
    }
    // Rebuild refreshes the values itself, so one of the two is enough. It also runs when closed,
    // to remove the widgets after the Close button.
    if (_dirty) Rebuild();
    else if (_open) RefreshValues();
}

void Panel_Debug_Options::OnRow(const Outside::DebugOption& option) {
    if (option.Kind == Outside::DebugOptionKind::Action) {
        Engine::Log::Info("[SROptions] " + option.Name);
        if (option.Invoke) option.Invoke();
    } else if (option.Set) {
        const std::string value = option.Get ? option.Get() : std::string();
        // An option carries no value type, so the text decides: one that reads "true" or "false"
        // is flipped, and any other opens an edit that starts from the current value.
        if (value == "true" || value == "false") {
            option.Set(value == "true" ? "false" : "true");
        } else {
            _editing = Key(option);
            _typed = value;
        }
    }
    _dirty = true;
}

void Panel_Debug_Options::Commit() {
    // The option is looked up again by key, since no pointer to it is kept for the edit. Editing
    // ends whether or not the setter accepts the text.
    for (const Row& row : Rows())
        if (row.Option && Key(*row.Option) == _editing && row.Option->Set) row.Option->Set(_typed);
    _editing.clear();
    _dirty = true;
}

void Panel_Debug_Options::RefreshValues() {
    // Runs on each frame without a rebuild while the panel is open, so values changed by the game
    // show up too. The edited row shows the typed text with an underscore as its cursor.
    for (auto& [option, label] : _values)
        if (auto* text = label.Get())
            text->SetText(Key(*option) == _editing ? _typed + "_" : (option->Get ? option->Get() : std::string()));
}

void Panel_Debug_Options::Rebuild() {
    _dirty = false;
    _values.clear();
    if (auto* old = _content.Get()) Engine::Destroy(old);
    _content = nullptr;
    if (!_open) return;
    auto& content = Widgets_Game_UI::Full("Content", GetSceneObject());
    _content = &content;
    Widgets_Game_UI::Panel(content, {0.05f, 0.06f, 0.1f, 1.0f});
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const float top = height * 0.5f;
    // The options may have changed since the page was set. PageCount is at least 1, so the upper
    // bound never falls below 0.
    _page = std::clamp(_page, 0, PageCount() - 1);
    Widgets_Game_UI::Label("Title", content, {0, top - 30}, {width - 20, 40}, 26,
                           "Debug options " + std::to_string(_page + 1) + "/" + std::to_string(PageCount()));

    const auto rows = Rows();
    const size_t first = static_cast<size_t>(_page) * kRowsPerPage;
    for (size_t i = first; i < rows.size() && i < first + kRowsPerPage; ++i) {
        // Measured from the middle of the screen. At a height of 1080 the top is 540, the first
        // row is at 465, the last at 465 - 21 * 36 = -291 and the page buttons at -500.
        const float y = top - 75 - static_cast<float>(i - first) * kRowHeight;
        const Row& row = rows[i];
        if (!row.Option) {
            Widgets_Game_UI::Label("Heading", content, {0, y}, {width - 20, kRowHeight}, 22, row.Category)
                .SetColor(kHeading);
            continue;
        }
        const Outside::DebugOption& option = *row.Option;
        const bool editing = Key(option) == _editing;
        auto& button = Widgets_Game_UI::Button(Shown(option), content, {0, y}, {width - 20, kRowHeight - 4}, "",
                                               editing ? kEditingRow : kRow);
        const bool property = option.Kind == Outside::DebugOptionKind::Property;
        // With a description the name moves up a little, to leave room for the small line below
        // it.
        const float nameY = option.Description.empty() ? 0.0f : 7.0f;
        auto& name = Widgets_Game_UI::Label("Name", button.GetSceneObject(), {property ? -width * 0.2f : 0, nameY},
                                            {property ? width * 0.55f : width - 40, kRowHeight}, 20, Shown(option));
        if (!option.Description.empty())
            Widgets_Game_UI::Label("Description", button.GetSceneObject(), {0, -10}, {width - 40, 16}, 13,
                                   option.Description);
        if (property) {
            name.SetAlignment(Engine::RichText::Alignment::Left);
            auto& value = Widgets_Game_UI::Label("Value", button.GetSceneObject(), {width * 0.3f, 0},
                                                 {width * 0.35f, kRowHeight}, 20, "");
            _values.emplace_back(&option, &value);
        }
        // The handler copies the pointer, so a tap reaches the registered option itself and not a
        // copy of it.
        const Outside::DebugOption* target = &option;
        button.OnClick().AddListener([this, target] { OnRow(*target); });
    }
    RefreshValues();

    const float bottom = -height * 0.5f + 40;
    auto& previous = Widgets_Game_UI::Button("Previous", content, {-width * 0.33f, bottom}, {150, 56}, "");
    Widgets_Game_UI::Label("Label", previous.GetSceneObject(), {0, 0}, {150, 56}, 24, "Previous");
    previous.OnClick().AddListener([this] {
        _page = std::max(0, _page - 1);
        _dirty = true;
    });
    auto& close = Widgets_Game_UI::Button("Close", content, {0, bottom}, {150, 56}, "", Widgets_Game_UI::kClose);
    Widgets_Game_UI::Label("Label", close.GetSceneObject(), {0, 0}, {150, 56}, 24, "Close");
    // Close() would rebuild at once and destroy this button during its own click, so the same
    // state is set here and the rebuild is left to Update.
    close.OnClick().AddListener([this] {
        _open = false;
        _editing.clear();
        _dirty = true;
    });
    auto& next = Widgets_Game_UI::Button("Next", content, {width * 0.33f, bottom}, {150, 56}, "");
    Widgets_Game_UI::Label("Label", next.GetSceneObject(), {0, 0}, {150, 56}, 24, "Next");
    next.OnClick().AddListener([this] {
        _page = std::min(PageCount() - 1, _page + 1);
        _dirty = true;
    });
}
