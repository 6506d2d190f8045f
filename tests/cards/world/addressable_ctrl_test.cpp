/*
 * Checks how objects and assets are loaded by address inside frame-driven routines. A component
 * starts a routine that yields the loader's routine; the loader hands its result to a callback,
 * and the waiting code then resumes and reads what the callback stored. The tests count frames to
 * fix this order, and follow the cases where no result may arrive: a bad address, a template that
 * builds nothing, a parent or an owner that is gone. A failed load must still let the waiter go
 * on, and an object nobody can receive must be released.
 */
#include "cards/world/addressable_ctrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Routine;

// A scene object that waits on a loader routine the way the pack opening and the room do: the
// callback stores the result, the waiting code reads it when it resumes.
struct Host : platform::Component {
    GameObject* received = nullptr;
    int calls = 0;
    // Frame numbers are kept for both events, so that the tests can check the distance between
    // them and not just their order.
    std::uint64_t callbackFrame = 0;
    std::uint64_t resumeFrame = 0;
    bool resumed = false;
    // Noted at the moment of resuming, since a look at the pointer after the test's steps could
    // not tell whether the result came in time.
    bool resultSetOnResume = false;
    // Lets a test act inside a frame, from the component's own update.
    std::function<void(Host&)> onUpdate;

    // The callback holds a bare pointer to this component, so it must not run once the component
    // is gone.
    AddressableCtrl::OnInstantiated Store() {
        return [this](GameObject* object) {
            received = object;
            ++calls;
            callbackFrame = platform::Engine::Current().Time().FrameCount();
        };
    }
    // The routine is taken by value and moved into the yield, so the waiting routine owns the
    // load. The lines after the yield run only when the load has ended, whether it succeeded or
    // not.
    Routine Wait(Routine load) {
        co_yield std::move(load);
        resumed = true;
        resultSetOnResume = received != nullptr;
        resumeFrame = platform::Engine::Current().Time().FrameCount();
    }
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
};

class AddressableCtrlTest : public ::testing::Test {
protected:
    AddressableCtrlTest() {
        // A template with a local placement of its own, to see that it is kept under a parent.
        engine_.Templates().Register("Card", [this] {
            GameObject* card = GameObject::Create("Card");
            card->GetTransform().SetLocalPosition({1, 2, 3});
            card->GetTransform().SetLocalEulerAngles({0, 90, 0});
            card->GetTransform().SetLocalScale({2, 2, 2});
            // Kept as a reference that reads as empty once the object is destroyed, which is how
            // the tests see a release. The counter beside it tells whether the template was built
            // at all.
            built_ = card;
            ++builds_;
            return card;
        });
        // The cast gives the lambda a pointer return type, which a plain nullptr would not.
        engine_.Templates().Register("Broken", [] { return static_cast<GameObject*>(nullptr); });
        host_ = GameObject::Create("Host")->AddComponent<Host>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }
    std::uint64_t Frame() const { return engine_.Time().FrameCount(); }

    // Declared first and so destroyed last: the object reference below is gone before the engine.
    platform::Engine engine_;
    Host* host_ = nullptr;
    Ref<GameObject> built_;
    int builds_ = 0;
};

TEST_F(AddressableCtrlTest, SuccessCallsBackOnceAndTheWaiterResumesOneFrameLater) {
    struct Case {
        const char* label;
        bool parented;
    } const cases[] = {{"scene root", false}, {"under a parent", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* stand = GameObject::Create("Stand");
        // Away from the origin, so that keeping the world position under this parent would change
        // the local x from 1 to -9 and be noticed.
        stand->GetTransform().SetPosition({10, 0, 0});
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        Routine load = c.parented ? AddressableCtrl::InstantiateAsset("Card", &stand->GetTransform(), host->Store())
                                  : AddressableCtrl::InstantiateAsset("Card", host->Store());
        host->StartRoutine(host->Wait(std::move(load)));
        const std::uint64_t requested = Frame();
        Step(3);

        ASSERT_EQ(host->calls, 1);
        ASSERT_NE(host->received, nullptr);
        // The callback gets the very object the template built, not a copy of it.
        EXPECT_EQ(host->received, built_.Get());
        EXPECT_EQ(host->callbackFrame, requested + 1) << "the object arrives on the next frame";
        EXPECT_TRUE(host->resumed);
        EXPECT_TRUE(host->resultSetOnResume);
        EXPECT_EQ(host->resumeFrame, host->callbackFrame + 1);

        const platform::Transform& t = host->received->GetTransform();
        EXPECT_EQ(t.Parent(), c.parented ? &stand->GetTransform() : nullptr);
        // Its own local placement stands, under the parent too (not kept in world space).
        EXPECT_EQ(t.LocalPosition(), (platform::Vector3{1, 2, 3}));
        EXPECT_EQ(t.LocalRotation(), platform::Quaternion::Euler(0, 90, 0));
        EXPECT_EQ(t.LocalScale(), (platform::Vector3{2, 2, 2}));
        // The caller owns it and releases it through the platform.
        EXPECT_TRUE(engine_.Templates().ReleaseInstance(host->received));
    }
}

TEST_F(AddressableCtrlTest, AFailedLoadGivesNoCallbackAndTheWaiterResumesWithNothing) {
    struct Case {
        const char* label;
        const char* address;
        bool destroyParent;
    } const cases[] = {
        {"unknown address", "Nothing/Here", false},
        {"template that cannot be built", "Broken", false},
        {"parent gone before the load", "Card", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        GameObject* stand = GameObject::Create("Stand");
        // 0 means not requested yet, which keeps the update from starting a second load in later
        // frames.
        std::uint64_t requested = 0;
        // Requested inside a frame, so a parent destroyed in it is gone when the load runs.
        host->onUpdate = [&](Host& h) {
            if (requested) return;
            h.StartRoutine(h.Wait(AddressableCtrl::InstantiateAsset(c.address, &stand->GetTransform(), h.Store())));
            // The load has been requested with this parent but has not run, so the parent vanishes
            // in between.
            if (c.destroyParent) platform::Destroy(stand);
            requested = engine_.Time().FrameCount();
        };
        const int buildsBefore = builds_;
        Step(4);

        EXPECT_EQ(host->calls, 0);
        EXPECT_TRUE(host->resumed) << "a failure must not leave the waiter hanging";
        EXPECT_FALSE(host->resultSetOnResume);
        // One frame after the request, where a successful load takes two: there is no object to
        // hand over first.
        EXPECT_EQ(host->resumeFrame, requested + 1) << "resumes once the operation has completed";
        EXPECT_EQ(builds_, buildsBefore) << "nothing created";
        host->onUpdate = nullptr;  // it refers to this iteration's locals
    }
}

TEST_F(AddressableCtrlTest, AMissingCallbackStillCreatesTheObject) {
    // The waiter has to resume here as well, although nothing is called with the object.
    host_->StartRoutine(host_->Wait(AddressableCtrl::InstantiateAsset("Card", nullptr)));
    Step(3);
    EXPECT_TRUE(host_->resumed);
    EXPECT_TRUE(built_) << "created, and kept: nobody asked for it to be released";
}

// The routine's owner goes away before the object reaches it. Nobody can ever receive that object,
// so it must not stay behind in the scene, and no callback may run into the gone owner.
TEST_F(AddressableCtrlTest, ALoadFinishingAfterItsOwnerIsGoneLeavesNothingBehind) {
    struct Case {
        const char* label;
        std::function<void(Host&)> stopOwner;  // run in the owner's Update
        int stopOnFrame;                       // frames after the request
    } const cases[] = {
        {"owner destroyed while loading", [](Host& h) { platform::Destroy(&h.gameObject()); }, 0},
        {"owner deactivated after the object arrived", [](Host& h) { h.gameObject().SetActive(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the object of the previous case, so that the check at the end speaks only of this
        // one.
        built_.Reset();
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        const int buildsBefore = builds_;
        // The flag is shared because it must outlive the owner and still be readable after the
        // steps.
        auto called = std::make_shared<bool>(false);
        // The lambda is mutable and keeps the request's frame in itself, 0 until the request is
        // made.
        host->onUpdate = [&, called, frame = std::uint64_t(0)](Host& h) mutable {
            if (frame == 0) {
                // Requested inside a frame, so the object arrives at the start of the next one.
                h.StartRoutine(h.Wait(AddressableCtrl::InstantiateAsset("Card", [called](GameObject*) { *called = true; })));
                frame = engine_.Time().FrameCount();
            }
            // An offset of 0 stops the owner in the frame of the request. An offset of 1 stops it
            // in the next, when the object already exists but the callback has not run.
            if (engine_.Time().FrameCount() == frame + static_cast<std::uint64_t>(c.stopOnFrame)) c.stopOwner(h);
        };
        Step(4);
        EXPECT_FALSE(*called);
        EXPECT_EQ(builds_, buildsBefore + 1) << "the load itself went ahead";
        EXPECT_FALSE(built_) << "the orphaned object was released";
    }
}

TEST_F(AddressableCtrlTest, LoadAssetGivesTheTypedAssetOnTheNextFrameOrNothing) {
    struct Case {
        const char* label;
        const char* address;
        // The expected name is the address without its folders up to Data and without the file
        // extension.
        const char* sprite;  // nullptr: the load fails
    } const cases[] = {
        {"card icon", "Assets/_Games/_Content/Data/CardIcons/Earth/Earth_C_1.jpg", "CardIcons/Earth/Earth_C_1"},
        {"address names nothing", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        struct Loader : platform::Component {
            std::shared_ptr<const platform::ui::Sprite> sprite;
            int calls = 0;
            bool resumed = false;
            // The address is taken by value, so the routine has its own copy while it is
            // suspended.
            Routine Wait(std::string address) {
                co_yield AddressableCtrl::LoadAsset<platform::ui::Sprite>(
                    std::move(address), [this](std::shared_ptr<const platform::ui::Sprite> s) {
                        sprite = std::move(s);
                        ++calls;
                    });
                // Reached after a failed load too, so the failure shows only in the callback's
                // count.
                resumed = true;
            }
        };
        auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
        loader->StartRoutine(loader->Wait(c.address));
        EXPECT_EQ(loader->calls, 0) << "never at once";
        Step(3);
        EXPECT_TRUE(loader->resumed);
        if (c.sprite) {
            EXPECT_EQ(loader->calls, 1);
            ASSERT_TRUE(loader->sprite);
            EXPECT_EQ(loader->sprite->Name(), c.sprite);
        } else {
            EXPECT_EQ(loader->calls, 0) << "a failed load is not reported as a loaded nothing";
        }
    }
}

}  // namespace
