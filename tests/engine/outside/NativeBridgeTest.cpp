#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "OutsideTest.h"
#include "engine/outside/NativeBridge.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class NativeBridgeTest : public OutsideTest {};

TEST_F(NativeBridgeTest, HapticsClassIsCalledByNameWithItsArrays) {
    // The activity is the starting object: the context passed to the haptics class below is
    // obtained from it.
    const NativeRef activity =
        std::get<NativeRef>(NativeBridge::GetStatic(NativeBridge::kPlayerClass, "currentActivity"));
    const NativeValue context = activity->Call("getApplicationContext");
    EXPECT_EQ(std::get<std::int32_t>(NativeBridge::GetStatic("android.os.Build$VERSION", "SDK_INT")), 33);
    const std::string haptics = "com.telm.zintor.VibrationManager";
    NativeBridge::CallStatic(haptics, "InitWithAmplitude", {context});
    // The two arrays have different element types, 64-bit and 32-bit, and so are different
    // alternatives of the variant, yet the journal writes both in the same bracket form.
    NativeBridge::CallStatic(haptics, "Vibrate",
                             {std::vector<std::int64_t>{0, 20}, std::vector<std::int32_t>{0, 40}, -1});
    NativeBridge::CallStatic(haptics, "Stop");
    // The New entry was not requested by the test: getApplicationContext creates the context
    // object, so its creation follows the call. An object passed as an argument appears as its
    // class name in angle brackets.
    EXPECT_THAT(
        Texts("NativeBridge"),
        ElementsAre(
            "NativeBridge.GetStatic(org.vorn.engine.Player, currentActivity)",
            "NativeBridge.Call(android.app.Activity, getApplicationContext)",
            "NativeBridge.New(android.content.Context)", "NativeBridge.GetStatic(android.os.Build$VERSION, SDK_INT)",
            "NativeBridge.CallStatic(com.telm.zintor.VibrationManager, InitWithAmplitude, <android.content.Context>)",
            "NativeBridge.CallStatic(com.telm.zintor.VibrationManager, Vibrate, [0,20], [0,40], -1)",
            "NativeBridge.CallStatic(com.telm.zintor.VibrationManager, Stop)"));
    NativeBridge::Test::SetSdkLevel(25);
    EXPECT_EQ(std::get<std::int32_t>(NativeBridge::GetStatic("android.os.Build$VERSION", "SDK_INT")), 25);
}

TEST_F(NativeBridgeTest, DeviceFactsThroughTheBridge) {
    const NativeRef locale = std::get<NativeRef>(NativeBridge::CallStatic("java.util.Locale", "getDefault"));
    EXPECT_EQ(std::get<std::string>(locale->Call("toString")), "en_US");
    const NativeRef phone = NativeBridge::New("android.telephony.TelephonyManager");
    // The operator name is an empty string by default, not a missing value, so std::get for a
    // string succeeds.
    EXPECT_EQ(std::get<std::string>(phone->Call("getSimOperatorName")), "");
    NativeBridge::Test::SetVersionCode(42);
    const NativeRef activity =
        std::get<NativeRef>(NativeBridge::GetStatic(NativeBridge::kPlayerClass, "currentActivity"));
    const NativeRef manager = std::get<NativeRef>(activity->Call("getPackageManager"));
    // The package info is handed on as an opaque value; the version is read from it by the static
    // helper, which returns a 64-bit 42.
    const NativeValue info = manager->Call("getPackageInfo", {std::string("com.vorn.game"), 0});
    EXPECT_EQ(std::get<std::int64_t>(
                  NativeBridge::CallStatic("androidx.core.content.pm.PackageInfoCompat", "getLongVersionCode", {info})),
              42);
    NativeBridge::Test::SetInstalledApp("com.other.game", true);
    const std::string helper = "com.mzt.service.VESTRAServiceHelper";
    EXPECT_TRUE(
        std::get<bool>(NativeBridge::CallStatic(helper, "IsAppInstalled", {activity, std::string("com.other.game")})));
    // A package nobody registered answers false and does not throw.
    EXPECT_FALSE(
        std::get<bool>(NativeBridge::CallStatic(helper, "IsAppInstalled", {activity, std::string("com.third")})));
}

TEST_F(NativeBridgeTest, MissingClassesMethodsAndToldFailuresThrow) {
    // Removing the class makes later calls to it fail by name, like a class that never existed. An
    // unknown method and an unknown class in New raise the same exception type.
    NativeBridge::RemoveClass("com.mzt.service.VESTRAServiceHelper");
    EXPECT_THROW(NativeBridge::CallStatic("com.mzt.service.VESTRAServiceHelper", "Start"), NativeException);
    EXPECT_THROW(NativeBridge::CallStatic("java.util.Locale", "nothing"), NativeException);
    EXPECT_THROW(NativeBridge::New("no.such.Class"), NativeException);
    // The armed failure belongs to one class and method and is used up by the first Stop, so the
    // second Stop succeeds.
    NativeBridge::Test::FailNextCall("com.telm.zintor.VibrationManager", "Stop", "motor gone");
    EXPECT_THROW(NativeBridge::CallStatic("com.telm.zintor.VibrationManager", "Stop"), NativeException);
    EXPECT_NO_THROW(NativeBridge::CallStatic("com.telm.zintor.VibrationManager", "Stop"));
}

TEST_F(NativeBridgeTest, AdvertisingIdAnswersOnAnotherThread) {
    NativeBridge::Test::SetAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
    // The proxy writes id and answerThread from another thread while the test reads them, so both
    // are guarded by this mutex.
    std::mutex lock;
    std::condition_variable answered;
    std::optional<std::string> id;
    std::thread::id answerThread;
    const NativeRef callback =
        NativeBridge::Proxy("com.tovrin.android.AdvertisingIdCallback",
                            [&](const std::string& method, const NativeArgs& args) -> NativeValue {
                                std::lock_guard g(lock);
                                if (method == "onResult") id = std::get<std::string>(args[0]);
                                answerThread = std::this_thread::get_id();
                                answered.notify_all();
                                return {};
                            });
    const NativeRef fetcher = NativeBridge::New("com.tovrin.android.Fetcher_Advertising_Id");
    fetcher->Call("requestAdvertisingId", {callback});
    // Join before taking the lock below: the callback needs the same mutex, so waiting for its
    // thread while holding it would never end. Joining also keeps the callback from touching these
    // locals after the test has returned.
    NativeBridge::Test::JoinNativeThreads();
    std::unique_lock g(lock);
    // The predicate is checked before any waiting, so an answer that came earlier is not missed;
    // five seconds is the upper limit.
    ASSERT_TRUE(answered.wait_for(g, std::chrono::seconds(5), [&] { return id.has_value(); }));
    EXPECT_EQ(*id, "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_NE(answerThread, std::this_thread::get_id());
    // The callback's string argument is written in quotes, while the interface and method names
    // are not.
    EXPECT_EQ(
        Journal::Last("NativeBridge", "Proxy")->Text(),
        R"(NativeBridge->Proxy(com.tovrin.android.AdvertisingIdCallback, onResult, "38400000-8cf0-11bd-b23e-10b96e40000d"))");
}

TEST_F(NativeBridgeTest, AnEmptyAdvertisingIdIsAnsweredAsEmpty) {
    std::optional<std::string> id;
    const NativeRef callback = NativeBridge::Proxy("com.tovrin.android.AdvertisingIdCallback",
                                                   [&](const std::string&, const NativeArgs& args) -> NativeValue {
                                                       id = std::get<std::string>(args[0]);
                                                       return {};
                                                   });
    NativeBridge::New("com.tovrin.android.Fetcher_Advertising_Id")->Call("requestAdvertisingId", {callback});
    NativeBridge::Test::JoinNativeThreads();
    // An optional without a value does not equal an empty string, so this also proves that the
    // callback ran. No lock is needed because the native thread has been joined.
    EXPECT_EQ(id, "");
}

TEST_F(NativeBridgeTest, MessagesByNameArriveOnTheMainThreadAtTheNextTick) {
    std::vector<std::string> received;
    NativeBridge::SetMessageReceiver(
        "VESTRA", [&](const std::string& method, const std::string& arg) { received.push_back(method + ":" + arg); });
    std::thread native([] {
        NativeBridge::SendMessage("VESTRA", "OnLineItemFilled", R"({"ad_type":"BANNER"})");
        NativeBridge::SendMessage("Nobody", "ApplicationDidBecomeActive");
    });
    // Joining first fixes the order: the thread's messages are queued before the one sent below.
    native.join();
    NativeBridge::SendMessage("VESTRA", "ApplicationWillEnterForeground");
    // The message sent from the main thread waits as well; sending never calls the receiver
    // directly.
    EXPECT_TRUE(received.empty());
    Tick(1.0 / 60.0);
    // A message sent without an argument reaches the receiver with an empty one, hence the
    // trailing colon.
    EXPECT_THAT(received, ElementsAre(R"(OnLineItemFilled:{"ad_type":"BANNER"})", "ApplicationWillEnterForeground:"));
    // The message for Nobody finds no receiver, so it is dropped and journaled without an
    // exception.
    EXPECT_EQ(Journal::Count("NativeBridge", "MessageDropped"), 1u);
}

}  // namespace
}  // namespace Outside::Testing
