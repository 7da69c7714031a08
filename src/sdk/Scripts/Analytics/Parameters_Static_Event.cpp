/*
 * Answers each processor query from one device snapshot held in a function-local static, so the
 * first call reads the device and later calls repeat those values until the process ends.
 */
#include "sdk/Scripts/Analytics/Parameters_Static_Event.h"

#include "engine/outside/DeviceFacts.h"

namespace VESTRA::Analytics {

namespace {
const Outside::DeviceInfo& Facts() {
    static const Outside::DeviceInfo facts = Outside::DeviceFacts::Current();
    return facts;
}
}  // namespace

int Parameters_Static_Event::ProcessorFrequency() { return Facts().ProcessorFrequencyMhz; }
int Parameters_Static_Event::ProcessorCount() { return Facts().ProcessorCount; }
std::string Parameters_Static_Event::ProcessorType() { return Facts().ProcessorType; }

}  // namespace VESTRA::Analytics
