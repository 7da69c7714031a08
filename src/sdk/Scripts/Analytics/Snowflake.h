#pragma once

#include <cstdint>

#include "engine/outside/IdGenerator.h"
#include "sdk/Scripts/Core/Singleton_Auto.h"

namespace VESTRA::Analytics {

/// Time-ordered 64-bit ids for the SDK's sessions (generator id 0, default options).
class Snowflake : public Core::Singleton_Auto<Snowflake> {
public:
    std::int64_t Generate() { return _generator.CreateId(); }

private:
    friend class Core::Singleton_Auto<Snowflake>;
    Snowflake() : _generator(0) {}

    Outside::IdGenerator _generator;
};

}  // namespace VESTRA::Analytics
