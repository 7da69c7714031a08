#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace Vorn::Data {

/// Gold and the three props a player takes into a run.
enum class CurrencyType : std::int32_t { Gold = 0, Cover = 1, Charge = 2, Revive = 3 };

/// The names the save record uses as map keys.
constexpr std::array<std::pair<CurrencyType, const char*>, 4> JsonEnumNames(CurrencyType) {
    return {{{CurrencyType::Gold, "Gold"},
             {CurrencyType::Cover, "Cover"},
             {CurrencyType::Charge, "Charge"},
             {CurrencyType::Revive, "Revive"}}};
}

}  // namespace Vorn::Data
