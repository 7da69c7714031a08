#pragma once
// Expansion: the framework's free helper functions, one header per group.
#include "Plugins/KQ/Runtime/Expansion_Collections.h"
#include "Plugins/KQ/Runtime/Expansion_Convert.h"
#include "Plugins/KQ/Runtime/Expansion_DateTime.h"
#include "Plugins/KQ/Runtime/Expansion_Log.h"
#include "Plugins/KQ/Runtime/Expansion_Prefs.h"
#include "Plugins/KQ/Runtime/Expansion_Scene.h"
