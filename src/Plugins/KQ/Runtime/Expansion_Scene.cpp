/*
 * Edits transforms, destroys children, builds name paths and parses colours and vectors from text.
 * The position setters share SetAxis, and HexToColor reads its digits through HexDigit. The two
 * parsers treat bad input differently: HexToColor falls back to white, while ToVector3 throws.
 */
#include "Plugins/KQ/Runtime/Expansion_Scene.h"

#include <stdexcept>
#include <vector>

#include "Plugins/KQ/Runtime/Expansion_Collections.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace KQ::Expansion {

namespace {

// Reads and writes in the same space, world or local, since mixing them would also shift the other
// two coordinates under a moved parent.
void SetAxis(Engine::Transform& transform, int axis, float value, bool isLocal) {
    Engine::Vector3 p = isLocal ? transform.LocalPosition() : transform.Position();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    if (isLocal) transform.SetLocalPosition(p);
    else transform.SetPosition(p);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void SetPositionX(Engine::Transform& transform, float value, bool isLocal) { SetAxis(transform, 0, value, isLocal); }
void SetPositionY(Engine::Transform& transform, float value, bool isLocal) { SetAxis(transform, 1, value, isLocal); }
void SetPositionZ(Engine::Transform& transform, float value, bool isLocal) { SetAxis(transform, 2, value, isLocal); }

void ResetTransform(Engine::Transform& transform) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
}

void DestoryChild(Engine::Transform& parent, bool includeNoShown, bool isImmediate) {
    // Handles first: an immediate destroy changes the child list under the walk.
    std::vector<Engine::Handle<Engine::SceneObject>> children;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::SceneObject& child = parent.GetChild(i).GetSceneObject();
        if (includeNoShown || child.ActiveSelf()) children.emplace_back(&child);
    }
    for (const auto& child : children) {
        // Destroying an earlier child may have taken this one with it, which leaves its handle
        // empty.
        if (!child) continue;
        if (isImmediate) Engine::Runtime::Current().DestroyImmediate(*child);
        else Engine::Runtime::Current().Destroy(*child);
    }
}

// Walks up by recursion, with cur holding the path built so far: for C under B under A it grows
// from "C" to "B/C" to "A/B/C".
std::string GetFullName(const Engine::SceneObject& obj, const std::string& cur) {
    const std::string part = cur.empty() ? obj.Name() : obj.Name() + "/" + cur;
    const Engine::Transform* t = &obj.GetTransform();
    const Engine::Transform* root = t;
    while (root->Parent()) root = root->Parent();
    // The name test can end the walk below the root: Icon in Canvas/Panel/Canvas/Icon gives
    // "Canvas/Icon".
    if (obj.Name() == root->GetSceneObject().Name() || !t->Parent()) return part;
    return GetFullName(t->Parent()->GetSceneObject(), part);
}

Engine::Color HexToColor(std::string_view strings) {
    std::string text(strings);
    // A "#" further inside the text suppresses the insertion, so "12#" fails the next test and
    // gives white.
    if (text.find('#') == std::string::npos) text.insert(0, "#");
    const Engine::Color white = Engine::Color::White();
    if (text.empty() || text[0] != '#') return white;
    const std::string_view hex = std::string_view(text).substr(1);
    std::vector<int> digits;
    for (char c : hex) {
        const int d = HexDigit(c);
        if (d < 0) return white;
        digits.push_back(d);
    }
    // Alpha stays at 255 when the text has only 3 or 6 digits.
    int channels[4] = {255, 255, 255, 255};
    if (digits.size() == 3 || digits.size() == 4) {
        // Multiplying by 17 doubles the digit: 8 becomes 136, which is hex 88, and F becomes 255.
        for (size_t i = 0; i < digits.size(); ++i) channels[i] = digits[i] * 17;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (size_t i = 0; i < digits.size() / 2; ++i) channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    } else {
        return white;
    }
    return {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

// Parentheses are dropped wherever they stand, and parts after the third are ignored. A part that
// is not a number fails in ConverValue.
Engine::Vector3 ToVector3(std::string_view text) {
    std::string plain;
    for (char c : text)
        if (c != '(' && c != ')') plain += c;
    const std::vector<std::string> parts = StringToArray<std::string>(plain, ',');
    if (parts.size() < 3) throw std::out_of_range("ToVector3: '" + std::string(text) + "' has fewer than three parts");
    return {Internal::ConverValue<float>(parts[0]), Internal::ConverValue<float>(parts[1]),
            Internal::ConverValue<float>(parts[2])};
}

}  // namespace KQ::Expansion
