/*
 * Builds shared sprites that callers can't modify and collects their names in one process-wide
 * set, to which entries are only added.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {
std::set<std::string>& Made() {
    static std::set<std::string> names;
    return names;
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::Create(std::string name, std::shared_ptr<const Texture> texture, Rect rect,
                                             Vector2 pivot, float pixelsPerUnit) {
    // Has to come before the name is moved into the sprite below.
    if (!name.empty()) Made().insert(name);
    // The constructor is private, so std::make_shared could not call it.
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->_name = std::move(name);
    s->_texture = std::move(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    s->_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return s;
}

std::shared_ptr<const Sprite> Sprite::Named(std::string name, int pixels) {
    // The texture takes a copy of the name, leaving the original to be moved into Create.
    auto texture = std::make_shared<Texture>(Texture{name, pixels, pixels});
    auto size = static_cast<float>(pixels);
    return Create(std::move(name), std::move(texture), {0.0f, 0.0f, size, size});
}

const std::set<std::string>& Sprite::NamesMade() { return Made(); }

}  // namespace Engine
