// The services kit's option consent popup with its first option chosen and the countdown.

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/popups/option_select_consent.h"

namespace {

void Build(gallery::PageContext& page) {
    Tolm::Ui::Background(page.root);
    platform::GameObject::Create("MainThreadExecutor")->AddComponent<MainThreadExecutor>();
    platform::GameObject::Create("DataSdkManager")->AddComponent<DataSdkManager>();
    OptionSelectConsent* popup = BuildOptionSelectConsent({"Allow all", "Only what is needed", "Ask me later"});
    popup->Show({}, {}, 0);
}

GALLERY_PAGE("63-kit-option-consent", Build);

}  // namespace
