#pragma once

#include <cstdint>

namespace Vorn::Items::Skins {

/// Which look a skin changes; the names "Balloon" and "Protector" are also sent as text.
enum class SkinType : std::int32_t { Balloon = 0, Protector = 1 };

constexpr const char* ToString(SkinType type) { return type == SkinType::Balloon ? "Balloon" : "Protector"; }

}  // namespace Vorn::Items::Skins
