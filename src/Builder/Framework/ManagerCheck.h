#pragma once

namespace Engine {
class Component;
}

namespace Framework {

/// A manager's creation: throws "Duplicated manager" while another is cached,
/// otherwise keeps the object (its root) through scene loads.
void AwakeManager(Engine::Component& manager, bool anotherIsCached);

}  // namespace Framework
