#pragma once

namespace Vorn::UI {

/// The tabs of the main screen, in their left-to-right order.
enum class MainMenuNavigate { None = 0, Shop = 1, MainMenu = 2, Skin = 3 };

}  // namespace Vorn::UI
