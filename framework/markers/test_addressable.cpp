/*
 * Runs each load as a routine that fills a shared record, while the handle members let the release
 * calls find the latest one. A routine holds its own reference to the record, so a second load
 * replacing the handle does not pull it away from the first.
 */
#include "framework/markers/test_addressable.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/image.h"

void TestAddressable::LoadPref() { StartRoutine(LoadPrefRoutine()); }

platform::Routine TestAddressable::LoadPrefRoutine() {
    auto load = std::make_shared<ObjectLoad>();
    handleObj = load;
    // The callback captures the record, not the component's handle, so the object lands in the
    // load that asked for it.
    load->operation = platform::Engine::Current().Templates().InstantiateAsync(
        kTestImageAddress, &transform(), [load](platform::GameObject* made) { load->result = made; });
    co_yield load->operation;
    if (load->result) img = load->result;
}

void TestAddressable::ReleasePref() {
    if (!handleObj || !handleObj->operation.IsDone() || !handleObj->result) return;
    platform::Engine::Current().Templates().ReleaseInstance(handleObj->result.Get());
    handleObj.reset();
}

void TestAddressable::LoadAsset() { StartRoutine(LoadAssetRoutine()); }

platform::Routine TestAddressable::LoadAssetRoutine() {
    auto load = std::make_shared<PictureLoad>();
    // The library lookup returns its result directly, so this operation is made and finished by
    // hand to give ReleaseAsset something to test.
    load->operation = platform::AsyncOperation::Create();
    handleSprite = load;
    co_yield platform::NextFrame{};  // pictures by address arrive on a later frame
    load->result = platform::ui::SpriteLibrary::Get(kTestPictureAddress);
    if (!load->result) {
        load->operation.Fail("no picture at the address");
        co_return;
    }
    // Completed before `img` is looked at: a picture loaded without an image to show it can still
    // be released.
    load->operation.Complete();
    if (!img) co_return;
    if (auto* image = img->GetComponent<platform::ui::Image>()) image->SetSprite(load->result);
}

void TestAddressable::ReleaseAsset() {
    if (!handleSprite || !handleSprite->operation.IsDone()) return;
    handleSprite.reset();
}
