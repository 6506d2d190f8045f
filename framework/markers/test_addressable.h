// TestAddressable: a test panel for asynchronous loading by address. Scene buttons call its
// four operations: create the test image template under this object, release it, load the
// test picture into `img`'s UI image, release it.
//
// Each release acts only on a load that has finished; before that, or without a load, it does
// nothing. The addresses are kTestImageAddress (a template) and kTestPictureAddress (a sprite).
// Main thread only.
#pragma once

#include <memory>

#include "platform/async_operation.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/sprite.h"

class TestAddressable : public platform::Component {
public:
    static constexpr const char* kTestImageAddress = "Test/TestImage";
    static constexpr const char* kTestPictureAddress = "test_picture";

    // A picture loaded by address: the operation and, once done, the picture.
    struct PictureLoad {
        platform::AsyncOperation operation;
        std::shared_ptr<const platform::ui::Sprite> result;
    };
    // An object created by address: the operation and, once done, the object.
    struct ObjectLoad {
        platform::AsyncOperation operation;
        platform::Ref<platform::GameObject> result;
    };

    platform::Ref<platform::GameObject> img;  // shows the picture; the created object after LoadPref
    std::shared_ptr<ObjectLoad> handleObj;
    std::shared_ptr<PictureLoad> handleSprite;

    void LoadPref();
    void ReleasePref();
    void LoadAsset();
    void ReleaseAsset();

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(img); }

private:
    platform::Routine LoadPrefRoutine();
    platform::Routine LoadAssetRoutine();
};
