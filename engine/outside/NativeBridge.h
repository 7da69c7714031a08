#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Outside {

class NativeObject;
using NativeRef = std::shared_ptr<NativeObject>;

/// A value crossing the native bridge: nothing, boolean, 32- and 64-bit
/// integers, double, text, 64- and 32-bit integer arrays, or an object.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                                 std::vector<std::int64_t>, std::vector<std::int32_t>, NativeRef>;
using NativeArgs = std::vector<NativeValue>;

/// The value as the journal shows it.
std::string ToString(const NativeValue& value);

/// What a failing native call raises (missing class or method, or a failure
/// of the native code).
class NativeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A native object: an instance of a native class, or a proxy through which
/// native code calls back into the program.
class NativeObject {
public:
    using ProxyHandler = std::function<NativeValue(const std::string& method, const NativeArgs& args)>;

    NativeObject(std::string className, ProxyHandler proxy = {});

    const std::string& ClassName() const { return _className; }
    bool IsProxy() const { return static_cast<bool>(_proxy); }
    /// Calls a method; throws NativeException when there is none. A proxy's
    /// methods run the program's handler, on the caller's thread.
    NativeValue Call(const std::string& method, const NativeArgs& args = {});
    NativeValue GetField(const std::string& field) const;
    void SetField(const std::string& field, NativeValue value);

private:
    std::string _className;
    ProxyHandler _proxy;
    mutable std::mutex _lock;
    std::map<std::string, NativeValue> _fields;
};

/// Native classes called by name, and messages native code sends by name to
/// scene objects. Thread-safe.
///
/// The stand-in carries these classes: the player class `kPlayerClass` (static
/// field "currentActivity": an activity with "getApplicationContext" and
/// "getPackageManager"; the package manager's "getPackageInfo" and
/// "androidx.core.content.pm.PackageInfoCompat"."getLongVersionCode"),
/// "android.os.Build$VERSION"."SDK_INT" (33), "java.util.Locale"."getDefault"
/// ("toString" gives "en_US"), "android.telephony.TelephonyManager"
/// ("getSimOperatorName" gives ""), the haptics class
/// "com.telm.zintor.VibrationManager" ("Init", "InitWithAmplitude", "Vibrate",
/// "Stop"), the SDK's service helper "com.mzt.service.VESTRAServiceHelper"
/// ("Start", "IsAppInstalled") and the advertising-id fetcher
/// "com.tovrin.android.Fetcher_Advertising_Id", whose "requestAdvertisingId"
/// answers "onResult" on the given proxy FROM ANOTHER THREAD, as the device does.
class NativeBridge {
public:
    static constexpr const char* kPlayerClass = "org.vorn.engine.Player";

    // --- the program's side
    static NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args = {});
    static NativeValue GetStatic(const std::string& className, const std::string& field);
    /// A new instance; throws NativeException for an unknown class.
    static NativeRef New(const std::string& className, const NativeArgs& args = {});
    /// An object of the program implementing a native interface.
    static NativeRef Proxy(const std::string& interfaceName, NativeObject::ProxyHandler handler);

    /// The scene object of that name receives messages sent to it by name.
    static void SetMessageReceiver(
        const std::string& objectName,
        std::function<void(const std::string& method, const std::string& argument)> receiver);
    static void RemoveMessageReceiver(const std::string& objectName);

    // --- the native side
    /// What native code does to reach a scene object by name. Callable from any
    /// thread; delivered on the main thread at the next `Tick`, and dropped when
    /// no receiver has that name.
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& argument = "");

    using StaticMethod = std::function<NativeValue(const NativeArgs&)>;
    using InstanceMethod = std::function<NativeValue(NativeObject& self, const NativeArgs&)>;
    static void DefineClass(const std::string& className);
    static void DefineStatic(const std::string& className, const std::string& method, StaticMethod body);
    static void DefineStaticField(const std::string& className, const std::string& field, NativeValue value);
    static void DefineMethod(const std::string& className, const std::string& method, InstanceMethod body);
    /// The class is no longer there (calls throw NativeException).
    static void RemoveClass(const std::string& className);
    /// Used by objects: runs an instance method of their class.
    static NativeValue CallMethod(NativeObject& self, const std::string& method, const NativeArgs& args);

    struct Test {
        /// What the advertising-id fetcher answers (empty by default: no id).
        static void SetAdvertisingId(const std::string& id);
        static void SetInstalledApp(const std::string& appId, bool installed);
        static void SetSdkLevel(int level);
        static void SetVersionCode(std::int64_t code);
        /// The next call of that method throws NativeException with the message.
        static void FailNextCall(const std::string& className, const std::string& method, const std::string& message);
        /// Waits for every answer still running on a native thread.
        static void JoinNativeThreads();
    };

    static void Reset();
};

}  // namespace Outside
