#pragma once

namespace Engine {

/// Something that releases what it holds when disposed; a second Dispose does nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// The value of streams that only signal.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace Engine
