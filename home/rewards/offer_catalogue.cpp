/*
 * Turns the rows of a CSV text into a list of offers, each with its contents. Check calls Load,
 * and Load reads the file and hands its text to LoadFromText, which does the validation in one
 * pass. The last offer in the list is the one still open for contents. Bad cells leave that pass
 * as CheckedCsvTable::Failure and come back as a Parse error, while a failed read returns the
 * reader's own error.
 */
#include "home/rewards/offer_catalogue.h"

#include <set>

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

namespace {

OfferCatalogue::ContentKind ParseKind(const CheckedCsvTable& table, size_t row) {
    const std::string text = table.Text(row, "kind");
    if (text == "gems") return OfferCatalogue::ContentKind::Gems;
    if (text == "gold") return OfferCatalogue::ContentKind::Gold;
    if (text == "remove_ads") return OfferCatalogue::ContentKind::RemoveAds;
    if (text == "item") return OfferCatalogue::ContentKind::Item;
    if (text == "other") return OfferCatalogue::ContentKind::Other;
    // No return follows, so the function depends on Fail never coming back. The match is exact, so
    // "Gems" ends here too.
    table.Fail(row, "kind", "'" + text + "' is not one of gems, gold, remove_ads, item, other");
}

}  // namespace

platform::Result<OfferCatalogue> OfferCatalogue::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFile;
    platform::Result<std::string> text = platform::AssetRoot::ReadText(path);
    if (!text) return text.error();
    return LoadFromText(*text, folder);
}

platform::Status OfferCatalogue::Check(const std::filesystem::path& dataRoot) {
    platform::Result<OfferCatalogue> loaded = Load(dataRoot / kFolder);
    if (!loaded) return loaded.error();
    return platform::Status::Ok();
}

platform::Result<OfferCatalogue> OfferCatalogue::LoadFromText(std::string_view text,
                                                             const std::filesystem::path& folder) {
    try {
        // The text is already in memory; the path only tells the table which file it came from.
        const CheckedCsvTable table((folder / kFile).string(), text,
                                    {"offer", "product", "title", "period_days", "kind", "quantity", "data"});
        if (table.RowCount() == 0) table.FailTable("offer", "no offers");
        std::vector<Offer> offers;
        std::set<std::string> products;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            const EPackId id = table.Enum<EPackId>(row, "offer");
            if (id == EPackId::None) table.Fail(row, "offer", "'None' is not an offer");
            const std::string product = table.Text(row, "product");
            const std::string title = table.Text(row, "title");
            const int32_t period = table.Int(row, "period_days", 0, 3650);
            // A changed id opens a new offer. For rows A, A, B, A the fourth differs from B, and
            // the search below finds the earlier A and fails; otherwise Find would return the
            // first A without the later contents.
            if (offers.empty() || offers.back().id != id) {
                for (const Offer& earlier : offers) {
                    if (earlier.id == id) table.Fail(row, "offer", "the offer's rows must lie together");
                }
                // This runs only on an offer's first row, so the product repeated on its other
                // rows does not count as a second sale.
                if (!products.insert(product).second) table.Fail(row, "product", "'" + product + "' sells two offers");
                // SetPackData adds the period to the time of purchase, so 0 would end the
                // subscription as it starts.
                if (id == EPackId::Subscription && period == 0) table.Fail(row, "period_days", "the subscription needs a period");
                offers.push_back(Offer{id, product, title, period, {}});
            } else if (offers.back().productId != product) {
                table.Fail(row, "product", "differs from the offer's first row");
            } else if (offers.back().title != title) {
                table.Fail(row, "title", "differs from the offer's first row");
            } else if (offers.back().periodDays != period) {
                table.Fail(row, "period_days", "differs from the offer's first row");
            }
            Content content;
            content.kind = ParseKind(table, row);
            content.quantity = table.Int(row, "quantity", 0, 1000000);
            content.data = table.Text(row, "data", /*allowEmpty=*/true);
            if (content.kind == ContentKind::Item && content.data.empty()) table.Fail(row, "data", "an item names what it grants");
            // An offer is open by now, because the first row always adds one; a row that opens an
            // offer also supplies its first content.
            offers.back().contents.push_back(std::move(content));
        }
        return OfferCatalogue(std::move(offers));
    } catch (const CheckedCsvTable::Failure& failure) {
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
}

// The pointer leads into this catalogue's own list, so it is valid only while the catalogue lives
// and is not assigned to or moved from.
const OfferCatalogue::Offer* OfferCatalogue::Find(EPackId id) const {
    for (const Offer& offer : offers_) {
        if (offer.id == id) return &offer;
    }
    return nullptr;
}
