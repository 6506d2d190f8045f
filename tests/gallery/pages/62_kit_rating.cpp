// The services kit's rating popup after a low rating: two stars, the "bad" text and the
// feedback field.

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "services/popups/popup_rating.h"

namespace {

void Build(gallery::PageContext& page) {
    Tolm::Ui::Background(page.root);
    PopupRating* popup = BuildPopupRating(PopupRating::Type::Star);
    popup->_currentNumStar = 2;
    popup->Show();
}

GALLERY_PAGE("62-kit-rating", Build);

}  // namespace
