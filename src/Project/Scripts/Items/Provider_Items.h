#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Project/Scripts/Items/IProvider_Items.h"
#include "engine/di/Inject.h"

namespace Vorn::Items {

/// The catalogue asset: the ordered list of every item.
class Provider_Items : public IProvider_Items {
public:
    using Interfaces = Engine::Interfaces<IProvider_Items>;
    static constexpr const char* AssetPath = "Configs/Provider_Items.json";
    static constexpr const char* DefaultBalloonId = "balloon_0";
    static constexpr const char* DefaultProtectorId = "protector_0";

    std::vector<std::shared_ptr<Item>> _items;

    /// Reads the catalogue. Throws Configs::Config_Error naming the file, the row and the field on a
    /// row that cannot be read, and when "balloon_0" or "protector_0" is missing or not a default skin.
    static Provider_Items Load();
    static Provider_Items FromText(std::string_view text, const std::string& source);

    std::vector<std::shared_ptr<Item>> GetAllGiftItems() const override;
    std::vector<std::shared_ptr<Skins::SkinItem>> GetAllSkinsItem() const override;
    std::shared_ptr<Item> GetItem(const std::string& id) const override;
    std::vector<std::shared_ptr<Item>> GetItems(const std::vector<std::string>& ids) const override;
};

}  // namespace Vorn::Items
