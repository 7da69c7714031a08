#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

/// A line of text drawn in the world at its object's transform.
class TextMesh : public Clonable<TextMesh> {
public:
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Height of a line in world units.
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size; }

private:
    std::string _text;
    Color _color = Color::White();
    float _characterSize = 1.0f;
};

}  // namespace Engine
