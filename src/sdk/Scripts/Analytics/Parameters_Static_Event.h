#pragma once

#include <string>

namespace VESTRA::Analytics {

/// The processor facts every SDK event carries, read once from the device at first use.
class Parameters_Static_Event {
public:
    static int ProcessorFrequency();
    static int ProcessorCount();
    static std::string ProcessorType();
};

}  // namespace VESTRA::Analytics
