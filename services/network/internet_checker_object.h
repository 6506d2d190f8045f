#pragma once
// InternetCheckerObject: the no-internet popup's behaviour: its first button opens the device's
// Wi-Fi settings page (the popup stays; the checker hides it once the network is back), its second
// closes the popup (InternetChecker::ClosePopup). The layout is BuildInternetCheckerPopup's.
//
//   engine.Templates().Register(InternetCheckerObject::kTemplatePath, BuildInternetCheckerPopup);

#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class InternetCheckerObject : public platform::Component {
public:
    // Where the kit's scene registers the popup's template (the setting NETWORK_CHECK_NOTIFY_PREFAB).
    static constexpr std::string_view kTemplatePath = "Kit/InternetCheckerPopup";

    platform::Ref<platform::ui::Button> _openSettings;
    platform::Ref<platform::ui::Button> _closeButton;

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void Awake() override;
};

// The popup's template: a dimmed overlay canvas with a panel, a title, a line of text and the two
// buttons, wired to an InternetCheckerObject on the root.
platform::GameObject* BuildInternetCheckerPopup();
