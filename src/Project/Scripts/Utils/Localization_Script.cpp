/*
 * Looks a term up in the engine's localisation and returns its translation.
 */
#include "Project/Scripts/Utils/Localization_Script.h"

#include "engine/localisation/Localization.h"

namespace Vorn::Utils {

std::string Localization_Script::Get(const char* term) { return Engine::Localization::GetTranslation(term); }

}  // namespace Vorn::Utils
