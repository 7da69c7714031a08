#pragma once

#include <functional>
#include <string>

namespace Outside {

/// Stand-in of the suite's installation service. Main thread only; answers
/// come at a later `Tick` (0.1 s).
class Installations {
public:
    static void GetId(std::function<void(const std::string&)> onDone);
    /// The token reaches the callback as it is; the journal holds it masked.
    static void GetToken(bool forceRefresh, std::function<void(const std::string&)> onDone);

    struct Test {
        static void SetId(const std::string& id);
        static void SetToken(const std::string& token);
    };

    static void Reset();
};

}  // namespace Outside
