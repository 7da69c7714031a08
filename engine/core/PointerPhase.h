#pragma once

namespace Engine {

/// What the primary pointer did: shared by the input area and the UI's hit-testing.
enum class PointerPhase { Down, Move, Up };

}  // namespace Engine
