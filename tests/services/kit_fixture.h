#pragma once
// KitFixture: a fresh engine (memory settings, fixed seed) in a temporary data folder, with
// fakes for the analytics and remote-value interfaces installed, and helpers to place the kit's
// objects and to step frames. Statics of the kit are reset by the engine's shutdown.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scoped_data_folder.h"
#include "platform/services/device_id.h"
#include "services/analytics/i_analytics_logger.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/i_remote_values.h"

// Records every event sent to the analytics service.
class FakeAnalyticsLogger : public IAnalyticsLogger {
public:
    struct Logged {
        std::string name;
        Params params;
    };
    void LogFirebaseEvent(std::string_view eventName, const Params& params) override {
        events.push_back({std::string(eventName), params});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    std::vector<Logged> events;
};

// Remote booleans as texts a test sets; unknown keys give the caller's default.
class FakeRemoteValues : public IRemoteValues {
public:
    bool GetBoolean(std::string_view key, std::optional<bool> defaultValue) override {
        ++reads;
        auto it = values.find(std::string(key));
        bool fallback = defaultValue.value_or(false);
        if (it == values.end()) return fallback;
        const std::string& v = it->second;
        if (v == "false" || v == "0" || v == "no" || v == "off" || v == "n" || v == "f" || v.empty()) return false;
        if (v == "true" || v == "1" || v == "yes" || v == "on" || v == "y" || v == "t") return true;
        return fallback;
    }
    std::map<std::string, std::string> values;
    int reads = 0;
};

class KitFixture : public ::testing::Test {
protected:
    KitFixture() : engine_(MakeOptions()) {
        IAnalyticsLogger::SetCurrent(&analytics_);
        IRemoteValues::SetCurrent(&remote_);
        platform::DeviceId::SetSeed(1234);
    }
    ~KitFixture() override { platform::DeviceId::ResetControls(); }

    static platform::Engine::Options MakeOptions() {
        platform::Engine::Options options;
        options.seed = 42;
        return options;
    }

    // The executor and the data manager, as the kit's scene places them.
    DataSdkManager* CreateKit(std::shared_ptr<const SdkSettings> settings = nullptr) {
        if (MainThreadExecutor::Instance() == nullptr) {
            platform::GameObject::Create("MainThreadExecutor")->AddComponent<MainThreadExecutor>();
        }
        return platform::GameObject::Create("DataSdkManager")->AddComponent<DataSdkManager>(std::move(settings));
    }

    // Removes the data manager and makes a new one, as the next start of the app would.
    DataSdkManager* RestartDataManager(std::shared_ptr<const SdkSettings> settings = nullptr) {
        if (DataSdkManager* old = DataSdkManager::Instance()) platform::Destroy(&old->gameObject());
        Frame();
        return CreateKit(std::move(settings));
    }

    void Frame(double seconds = 1.0 / 60) { engine_.Step(seconds); }

    // Declared so the fakes and the folder outlive the engine's shutdown.
    platform::ScopedDataFolder folder_;
    FakeAnalyticsLogger analytics_;
    FakeRemoteValues remote_;
    platform::Engine engine_;
};
