#pragma once
// The hub's dialogs over a gallery page's canvas: the home screen's template, the HUD counters
// present but drawing nothing (they have their own page), and the dialog manager on the page root.

#include "framework/dialog/dialog_manager.h"
#include "gallery/gallery_page.h"
#include "home/hub/home_ui.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hud/ticket_ui.h"
#include "home/layouts/home_ui_layout.h"
#include "support/bare_templates.h"

namespace gallery {

inline Tolm::DialogManager* HubDialogs(PageContext& page) {
    page.engine.Templates().Register("Dialog/HomeUI", [] { return &HomeLayouts::BuildHomeUI(nullptr)->gameObject(); });
    bare_templates::RegisterHidden<GoldUI>(page.engine.Templates(), "Dialog/GoldUI");
    bare_templates::RegisterHidden<GemUI>(page.engine.Templates(), "Dialog/GemUI");
    bare_templates::RegisterHidden<TicketUI>(page.engine.Templates(), "Dialog/TicketUI");
    auto* manager = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    manager->canvas = page.root;
    manager->parrentAllDialog = &page.root->transform();
    manager->parrentPromoPopup = &page.root->transform();
    return manager;
}

}  // namespace gallery
