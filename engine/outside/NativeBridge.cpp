/*
 * Imitates calls into Java with a table of classes whose methods are C++ functions. A call is
 * journalled, checked for an armed failure and looked up by class and method name; the function
 * found is copied out and run after the state lock is released, so it may use the bridge itself.
 * Proxy objects go the other way and hand calls to a C++ handler. Messages to named receivers
 * travel through the scheduler, while advertising id answers come from real threads, which Reset
 * joins before it restores the default classes.
 */
#include "engine/outside/NativeBridge.h"

#include <set>
#include <thread>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "NativeBridge";

// Objects carry only their class name and fields. Methods are looked up here at each call, so
// redefining one also affects objects that already exist.
struct ClassDef {
    std::map<std::string, NativeBridge::StaticMethod> Statics;
    std::map<std::string, NativeValue> StaticFields;
    std::map<std::string, NativeBridge::InstanceMethod> Methods;
};

struct State {
    std::mutex Lock;
    std::map<std::string, ClassDef> Classes;
    std::map<std::string, std::function<void(const std::string&, const std::string&)>> Receivers;
    // Keyed by class and member name, with one message per pair; arming the same pair again
    // replaces the message.
    std::map<std::pair<std::string, std::string>, std::string> Failures;
    std::string AdvertisingId;
    std::set<std::string> InstalledApps;
    int SdkLevel = 33;
    std::int64_t VersionCode = 1;
};

void DefineDefaults(State& s);

State& S() {
    static State state;
    // Being a static, this fills the table once, on first use. The state is passed in because
    // calling S() again while its own statics are being initialized is undefined behaviour.
    static const bool defined = (DefineDefaults(state), true);
    (void)defined;
    return state;
}

// Native threads live apart from the state: joining them must not hold its lock.
struct Threads {
    std::mutex Lock;
    std::vector<std::thread> Running;
    // A process that ends with an answer thread it never joined must not abort on the way out.
    ~Threads() {
        // Destroying a std::thread that is still joinable calls std::terminate, so each one is
        // joined here first.
        for (auto& thread : Running)
            if (thread.joinable()) thread.join();
    }
};

Threads& T() {
    static Threads threads;
    return threads;
}

// The head goes in as plain text and the arguments through ToString, so a string argument appears
// in quotes: class A, method go and the argument "x" give A, go, "x".
std::vector<std::string> Describe(std::initializer_list<std::string> head, const NativeArgs& args) {
    std::vector<std::string> out(head);
    for (const NativeValue& v : args) out.push_back(ToString(v));
    return out;
}

// A missing argument and one that isn't a string both give an empty text, so method bodies can
// read arguments without checking the count.
std::string ArgText(const NativeArgs& args, std::size_t i) {
    if (i >= args.size()) return "";
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return "";
}

// Takes the state lock itself, and std::mutex is not recursive, so callers must run this before
// they lock. The failure is erased as it is found and therefore hits one call only.
void ThrowIfTold(const std::string& className, const std::string& method) {
    std::string message;
    {
        std::lock_guard lock(S().Lock);
        const auto it = S().Failures.find({className, method});
        if (it == S().Failures.end()) return;
        message = it->second;
        S().Failures.erase(it);
    }
    throw NativeException(message);
}

NativeValue Nothing(const NativeArgs&) { return {}; }

// Runs during the first S() call and again in Reset with the lock held, so the code here must
// neither call S() nor lock. The lambdas may do both, since they run later, when their callers
// hold no lock.
void DefineDefaults(State& s) {
    ClassDef& activity = s.Classes["android.app.Activity"];
    activity.Methods["getApplicationContext"] = [](NativeObject&, const NativeArgs&) -> NativeValue {
        return NativeBridge::New("android.content.Context");
    };
    activity.Methods["getPackageManager"] = [](NativeObject&, const NativeArgs&) -> NativeValue {
        return NativeBridge::New("android.content.pm.PackageManager");
    };
    s.Classes["android.content.Context"];
    // Echoes the requested package name into the new object's packageName field, whatever the name
    // is.
    s.Classes["android.content.pm.PackageManager"].Methods["getPackageInfo"] =
        [](NativeObject&, const NativeArgs& args) -> NativeValue {
        NativeRef info = NativeBridge::New("android.content.pm.PackageInfo");
        info->SetField("packageName", ArgText(args, 0));
        return info;
    };
    s.Classes["android.content.pm.PackageInfo"];
    s.Classes["androidx.core.content.pm.PackageInfoCompat"].Statics["getLongVersionCode"] =
        [](const NativeArgs&) -> NativeValue {
        std::lock_guard lock(S().Lock);
        return S().VersionCode;
    };
    // Built directly rather than with New, which would journal an entry, call S() and take the
    // lock. All readers of this field share this one object.
    s.Classes[NativeBridge::kPlayerClass].StaticFields["currentActivity"] =
        std::make_shared<NativeObject>("android.app.Activity");
    // Has no fields of its own, but must exist: GetStatic checks for the class before it answers
    // SDK_INT.
    s.Classes["android.os.Build$VERSION"];
    s.Classes["java.util.Locale"].Statics["getDefault"] = [](const NativeArgs&) -> NativeValue {
        return NativeBridge::New("java.util.Locale");
    };
    s.Classes["java.util.Locale"].Methods["toString"] = [](NativeObject&, const NativeArgs&) -> NativeValue {
        return std::string("en_US");
    };
    s.Classes["android.telephony.TelephonyManager"].Methods["getSimOperatorName"] =
        [](NativeObject&, const NativeArgs&) -> NativeValue { return std::string(); };

    ClassDef& haptics = s.Classes["com.telm.zintor.VibrationManager"];
    // Registering these lets the calls succeed and show up in the journal without any other
    // effect.
    for (const char* m : {"Init", "InitWithAmplitude", "Vibrate", "Stop"}) haptics.Statics[m] = Nothing;

    ClassDef& helper = s.Classes["com.mzt.service.VESTRAServiceHelper"];
    helper.Statics["Start"] = Nothing;
    helper.Statics["IsAppInstalled"] = [](const NativeArgs& args) -> NativeValue {
        std::lock_guard lock(S().Lock);
        // The app id is the second argument; the first is ignored.
        return S().InstalledApps.count(ArgText(args, 1)) > 0;
    };

    s.Classes["com.tovrin.android.Fetcher_Advertising_Id"].Methods["requestAdvertisingId"] =
        [](NativeObject&, const NativeArgs& args) -> NativeValue {
        NativeRef callback;
        if (!args.empty())
            if (const auto* ref = std::get_if<NativeRef>(&args[0])) callback = *ref;
        // Reached for a missing argument, one of another type and a null reference alike. The
        // throw happens on the calling thread, before any answer thread starts.
        if (!callback) throw NativeException("requestAdvertisingId: the callback is null");
        std::string id;
        {
            // Copied before the thread starts, so a later SetAdvertisingId doesn't change an
            // answer already under way.
            std::lock_guard lock(S().Lock);
            id = S().AdvertisingId;
        }
        // The device answers from one of its own threads; so does the stand-in.
        std::lock_guard lock(T().Lock);
        // The captured reference keeps the callback object alive until the thread is done. The
        // handler must not let an exception out, as that would end the process.
        T().Running.emplace_back([callback, id] { callback->Call("onResult", {id}); });
        return {};
    };
}

template <typename V>
std::string List(const V& a) {
    std::string s = "[";
    for (std::size_t i = 0; i < a.size(); ++i) s += (i ? "," : "") + std::to_string(a[i]);
    return s + "]";
}

}  // namespace

// The notation keeps types apart in the journal: a 32-bit 5 is written 5, a 64-bit one 5L and the
// string "5" with its quotes. An empty value and a null reference both read null.
std::string ToString(const NativeValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i) + "L"; }
        std::string operator()(double d) const { return NumberText(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::int64_t>& a) const { return List(a); }
        std::string operator()(const std::vector<std::int32_t>& a) const { return List(a); }
        std::string operator()(const NativeRef& r) const { return r ? "<" + r->ClassName() + ">" : "null"; }
    };
    return std::visit(Visitor{}, value);
}

NativeObject::NativeObject(std::string className, ProxyHandler proxy)
    : _className(std::move(className)), _proxy(std::move(proxy)) {}

NativeValue NativeObject::Call(const std::string& method, const NativeArgs& args) {
    // A proxy bypasses the class table and armed failures. It is journalled as a callback because
    // control passes from the native side into C++.
    if (_proxy) {
        Journal::RecordCallback(kService, "Proxy", Describe({_className, method}, args));
        return _proxy(method, args);
    }
    return NativeBridge::CallMethod(*this, method, args);
}

NativeValue NativeObject::GetField(const std::string& field) const {
    std::lock_guard lock(_lock);
    const auto it = _fields.find(field);
    // An unset field gives an empty value, whereas GetStatic throws for an unknown one.
    return it == _fields.end() ? NativeValue{} : it->second;
}

void NativeObject::SetField(const std::string& field, NativeValue value) {
    std::lock_guard lock(_lock);
    _fields[field] = std::move(value);
}

NativeValue NativeBridge::CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) {
    Journal::Record(kService, "CallStatic", Describe({className, method}, args));
    // Comes before the lookup, so a failure can be armed even for a class or method that isn't
    // defined.
    ThrowIfTold(className, method);
    StaticMethod body;
    {
        std::lock_guard lock(S().Lock);
        const auto c = S().Classes.find(className);
        if (c == S().Classes.end()) throw NativeException("ClassNotFoundException: " + className);
        const auto m = c->second.Statics.find(method);
        if (m == c->second.Statics.end()) throw NativeException("NoSuchMethodError: " + className + "." + method);
        // Copied so that it can run without the lock; it also survives if the body redefines or
        // removes its own class.
        body = m->second;
    }
    return body(args);
}

NativeValue NativeBridge::GetStatic(const std::string& className, const std::string& field) {
    Journal::Record(kService, "GetStatic", {className, field});
    ThrowIfTold(className, field);
    std::lock_guard lock(S().Lock);
    const auto c = S().Classes.find(className);
    if (c == S().Classes.end()) throw NativeException("ClassNotFoundException: " + className);
    // Answered from SdkLevel before the field table is searched, so a static field defined under
    // this name has no effect.
    if (className == "android.os.Build$VERSION" && field == "SDK_INT") return static_cast<std::int32_t>(S().SdkLevel);
    const auto f = c->second.StaticFields.find(field);
    if (f == c->second.StaticFields.end()) throw NativeException("NoSuchFieldError: " + className + "." + field);
    return f->second;
}

NativeRef NativeBridge::New(const std::string& className, const NativeArgs& args) {
    Journal::Record(kService, "New", Describe({className}, args));
    // Constructors have no name of their own, so failures for them are armed under "<init>".
    ThrowIfTold(className, "<init>");
    std::lock_guard lock(S().Lock);
    if (!S().Classes.count(className)) throw NativeException("ClassNotFoundException: " + className);
    // The arguments are only journalled. No constructor body runs, and the object starts without
    // fields.
    return std::make_shared<NativeObject>(className);
}

NativeRef NativeBridge::Proxy(const std::string& interfaceName, NativeObject::ProxyHandler handler) {
    Journal::Record(kService, "Proxy", {interfaceName});
    // The interface needs no entry in the class table, since calls go straight to the handler.
    return std::make_shared<NativeObject>(interfaceName, std::move(handler));
}

NativeValue NativeBridge::CallMethod(NativeObject& self, const std::string& method, const NativeArgs& args) {
    Journal::Record(kService, "Call", Describe({self.ClassName(), method}, args));
    ThrowIfTold(self.ClassName(), method);
    InstanceMethod body;
    {
        std::lock_guard lock(S().Lock);
        const auto c = S().Classes.find(self.ClassName());
        if (c == S().Classes.end()) throw NativeException("ClassNotFoundException: " + self.ClassName());
        const auto m = c->second.Methods.find(method);
        if (m == c->second.Methods.end())
            throw NativeException("NoSuchMethodError: " + self.ClassName() + "." + method);
        body = m->second;
    }
    // The body gets the object itself, so fields it sets stay on that object for later calls.
    return body(self, args);
}

void NativeBridge::SetMessageReceiver(const std::string& objectName,
                                      std::function<void(const std::string&, const std::string&)> receiver) {
    Journal::Record(kService, "SetMessageReceiver", {objectName});
    std::lock_guard lock(S().Lock);
    S().Receivers[objectName] = std::move(receiver);
}

void NativeBridge::RemoveMessageReceiver(const std::string& objectName) {
    Journal::Record(kService, "RemoveMessageReceiver", {objectName});
    std::lock_guard lock(S().Lock);
    S().Receivers.erase(objectName);
}

void NativeBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
    // Delivery goes through the scheduler, and the receiver is looked up only then. One registered
    // after the send but before delivery still gets the message; one removed in between doesn't.
    Scheduler::After(0, [objectName, method, argument] {
        std::function<void(const std::string&, const std::string&)> receiver;
        {
            std::lock_guard lock(S().Lock);
            // The receiver is copied out so that it runs unlocked and can remove or replace
            // itself.
            if (const auto it = S().Receivers.find(objectName); it != S().Receivers.end()) receiver = it->second;
        }
        Journal::RecordCallback(kService, receiver ? "Message" : "MessageDropped", {objectName, method, argument});
        if (receiver) receiver(method, argument);
    });
}

void NativeBridge::DefineClass(const std::string& className) {
    std::lock_guard lock(S().Lock);
    // The index operator creates an empty class if there is none and leaves an existing one as it
    // is.
    S().Classes[className];
}

void NativeBridge::DefineStatic(const std::string& className, const std::string& method, StaticMethod body) {
    std::lock_guard lock(S().Lock);
    // Creates the class if needed, so DefineClass isn't required first; a method of the same name
    // is replaced.
    S().Classes[className].Statics[method] = std::move(body);
}

void NativeBridge::DefineStaticField(const std::string& className, const std::string& field, NativeValue value) {
    std::lock_guard lock(S().Lock);
    S().Classes[className].StaticFields[field] = std::move(value);
}

void NativeBridge::DefineMethod(const std::string& className, const std::string& method, InstanceMethod body) {
    std::lock_guard lock(S().Lock);
    S().Classes[className].Methods[method] = std::move(body);
}

void NativeBridge::RemoveClass(const std::string& className) {
    std::lock_guard lock(S().Lock);
    // Objects of this class live on, but method calls on them then throw ClassNotFoundException.
    S().Classes.erase(className);
}

void NativeBridge::Test::SetAdvertisingId(const std::string& id) {
    std::lock_guard lock(S().Lock);
    S().AdvertisingId = id;
}

void NativeBridge::Test::SetInstalledApp(const std::string& appId, bool installed) {
    std::lock_guard lock(S().Lock);
    if (installed) S().InstalledApps.insert(appId);
    else S().InstalledApps.erase(appId);
}

void NativeBridge::Test::SetSdkLevel(int level) {
    std::lock_guard lock(S().Lock);
    S().SdkLevel = level;
}

void NativeBridge::Test::SetVersionCode(std::int64_t code) {
    std::lock_guard lock(S().Lock);
    S().VersionCode = code;
}

void NativeBridge::Test::FailNextCall(const std::string& className, const std::string& method,
                                      const std::string& message) {
    std::lock_guard lock(S().Lock);
    S().Failures[{className, method}] = message;
}

void NativeBridge::Test::JoinNativeThreads() {
    for (;;) {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(T().Lock);
            // The threads are moved out and joined without the lock, because a callback may
            // request another id and needs that lock to add its thread. The loop repeats until no
            // new ones turn up. Must not be called from an answer thread, which cannot join
            // itself.
            running.swap(T().Running);
        }
        if (running.empty()) return;
        for (std::thread& t : running) t.join();
    }
}

void NativeBridge::Reset() {
    // Comes before the lock because running callbacks may need it, and joining them while holding
    // it would deadlock. It also keeps late answers from reaching the state after it is cleared.
    Test::JoinNativeThreads();
    std::lock_guard lock(S().Lock);
    // The fields are cleared one by one because the state holds a mutex and can't be assigned as a
    // whole.
    S().Classes.clear();
    S().Receivers.clear();
    S().Failures.clear();
    S().AdvertisingId.clear();
    S().InstalledApps.clear();
    S().SdkLevel = 33;
    S().VersionCode = 1;
    DefineDefaults(S());
}

}  // namespace Outside
