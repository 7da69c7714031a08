#include "engine/ui/RichText.h"

namespace Engine {

namespace {
// Reads <link="id">text</link> pairs; a link without its closing tag runs to the end.
std::vector<RichText::Link> ParseLinks(const std::string& text) {
    std::vector<RichText::Link> links;
    const std::string open = "<link=";
    const std::string close = "</link>";
    std::size_t at = 0;
    while ((at = text.find(open, at)) != std::string::npos) {
        std::size_t tagEnd = text.find('>', at);
        if (tagEnd == std::string::npos) break;
        std::string id = text.substr(at + open.size(), tagEnd - at - open.size());
        if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
            id = id.substr(1, id.size() - 2);
        std::size_t end = text.find(close, tagEnd);
        std::string inner = text.substr(tagEnd + 1, end == std::string::npos ? std::string::npos : end - tagEnd - 1);
        RichText::Link link{id, {}};
        // The link's shown text is its content without nested tags.
        bool inTag = false;
        for (char c : inner) {
            if (c == '<') inTag = true;
            else if (c == '>') inTag = false;
            else if (!inTag) link.text.push_back(c);
        }
        links.push_back(std::move(link));
        at = end == std::string::npos ? text.size() : end + close.size();
    }
    return links;
}
}  // namespace

void RichText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _links = ParseLinks(_text);
    SetAllDirty();
}

std::string RichText::ShownText() const {
    std::string out;
    bool inTag = false;
    for (char c : _text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out.push_back(c);
    }
    return out;
}

void RichText::SetFont(std::shared_ptr<FontAsset> font) {
    _font = std::move(font);
    if (_font && _font->material) SetFontSharedMaterial(_font->material);
}

void RichText::SetFontSharedMaterial(MaterialPtr material) {
    _sharedMaterial = std::move(material);
    _ownsMaterial.value = false;
    SetAllDirty();
}

MaterialPtr RichText::FontMaterial() {
    if (!_ownsMaterial.value) {
        _sharedMaterial = _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial)
                                          : std::make_shared<Material>("TextDistanceField");
        _ownsMaterial.value = true;
    }
    return _sharedMaterial;
}

float RichText::MaterialFloat(const char* name) const {
    return _sharedMaterial ? _sharedMaterial->GetFloat(name) : 0.0f;
}

Color RichText::OutlineColor() const {
    return _sharedMaterial ? _sharedMaterial->GetColor(kOutlineColor, Color::Black()) : Color::Black();
}
void RichText::SetOutlineColor(Color color) { FontMaterial()->SetColor(kOutlineColor, color); }
float RichText::OutlineWidth() const { return MaterialFloat(kOutlineWidth); }
void RichText::SetOutlineWidth(float width) { FontMaterial()->SetFloat(kOutlineWidth, width); }

bool RichText::UnderlayEnabled() const {
    return _sharedMaterial && _sharedMaterial->IsKeywordEnabled(kUnderlayKeyword);
}
Color RichText::UnderlayColor() const {
    return _sharedMaterial ? _sharedMaterial->GetColor(kUnderlayColor, Color::Black()) : Color::Black();
}
void RichText::SetUnderlay(Color color, float offsetX, float offsetY, float dilate, float softness) {
    MaterialPtr m = FontMaterial();
    m->EnableKeyword(kUnderlayKeyword);
    m->SetColor(kUnderlayColor, color);
    m->SetFloat(kUnderlayOffsetX, offsetX);
    m->SetFloat(kUnderlayOffsetY, offsetY);
    m->SetFloat(kUnderlayDilate, dilate);
    m->SetFloat(kUnderlaySoftness, softness);
}

float RichText::FaceDilate() const { return MaterialFloat(kFaceDilate); }
void RichText::SetFaceDilate(float dilate) { FontMaterial()->SetFloat(kFaceDilate, dilate); }

}  // namespace Engine
