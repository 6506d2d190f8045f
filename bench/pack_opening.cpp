// Opening card packs headless on simulated time, from the request to the done action: the pack
// is made and torn by a scripted pointer, its four cards are swiped away one by one and filed by
// the fill-all button (pressed through the event system), new cards fly to the room and
// duplicates pay gems. One iteration is one pack of a queue of 100 rolled at random (Rare packs,
// so Legendary cards and their premium spin come up now and then). Frames are 1/30 s of game time.
// Target: under 5 ms of CPU per pack, apart from the simulated waits (no sleeping here: the
// engine steps as fast as it can).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/opening/card_pack.h"
#include "cards/world/card_templates.h"
#include "cards/progress/data_manager.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/layouts/card_layouts.h"
#include "cards/opening/promo_card.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 30;

class PackScene {
public:
    PackScene() {
        Engine::ConstructionScope scope(engine_);
        GameObject* stores = GameObject::Create("GameData");
        cards_ = stores->AddComponent<CardDataManager>();
        if (auto loaded = CardConfigLoader::Load(AssetRoot::Resolve("data/cards")); loaded) {
            cards_->dataCardStatsSO = loaded->dataCardStatsSO;
            cards_->rateUnlockCardSoExcel = loaded->rateUnlockCardSoExcel;
        }
        cards_->LoadDataItemPackShop();
        stores->AddComponent<DataManager>()->cardData = cards_;
        auto* canvas = ui::RectTransform::Create("Canvas");
        canvas->gameObject().AddComponent<ui::Canvas>();
        canvas->gameObject().AddComponent<ui::CanvasScaler>()->referenceResolution = {540, 960};
        auto* dialogs = canvas->gameObject().AddComponent<Tolm::DialogManager>();
        dialogs->canvas = canvas;
        dialogs->parrentAllDialog = canvas;
        dialogs->parrentPromoPopup = canvas;
        CardLayouts::RegisterDialogs(engine_.Templates());
        CardTemplates::Register(engine_.Templates());
        CardTemplates::BuildMainCamera();
        opening_ = CardTemplates::BuildCardManager();
        CardTemplates::BuildCollectionRoom();
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();  // as in the main scene
    }

    void Queue(int packs) {
        opening_->SpawnPacksCard(std::vector<ECardRarity>(static_cast<std::size_t>(packs), ECardRarity::Rare),
                                 [this] { done_ = true; });
    }

    // One pack: from the moment it is asked for to its end.
    bool OpenOne() {
        const uint64_t pack = opening_->PackGeneration();
        if (!Until([&] { return Untorn() != nullptr; }, 3.0)) return false;
        Drag({540, 1200}, {540, 600});
        for (int i = 0; i < 4; ++i) {
            if (!Until([&] { return OnTurn() != nullptr && !opening_->IsOpeningCardPremium; }, 12.0)) return false;
            Drag({540, 900}, {900, 900});
        }
        IngameCardBoxDialog* box = Tolm::DialogManager::Get<IngameCardBoxDialog>();
        if (!Until([&] { return box->_btnFillAllCard->gameObject().ActiveInHierarchy(); }, 3.0)) return false;
        Tap(box->_btnFillAllCard->gameObject());
        return Until([&] { return done_ || (opening_->PackGeneration() != pack && Untorn() != nullptr); }, 5.0);
    }

private:
    template <class Pred>
    bool Until(Pred done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            engine_.Step(kFrame);
        }
        return done();
    }
    CardPack* Untorn() const {
        CardPack* pack = opening_->PackOnScreen();
        return pack && !pack->isOpenPack ? pack : nullptr;
    }
    PromoCard* OnTurn() const {
        for (const auto& card : opening_->listCardPromoOpenByPack) {
            if (card && !card->isOpenCard && card->canDragCard && card->canOpenCard &&
                card->idSelect() == opening_->CountCardPackOpen)
                return card.Get();
        }
        return nullptr;
    }
    void Drag(Vector2 from, Vector2 to) {
        InputState& input = Input::State();
        input.SetMousePosition(from);
        input.PressMouseButton(0);
        engine_.Step(kFrame);
        for (int i = 1; i <= 4; ++i) {
            input.SetMousePosition(from + (to - from) * (static_cast<float>(i) / 4));
            engine_.Step(kFrame);
        }
        input.ReleaseMouseButton(0);
        engine_.Step(kFrame);
    }
    void Tap(const GameObject& object) {
        const auto corners = dynamic_cast<const ui::RectTransform&>(object.transform()).GetWorldCorners();
        Input::State().SetMousePosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Input::State().PressMouseButton(0);
        engine_.Step(kFrame);
        Input::State().ReleaseMouseButton(0);
        engine_.Step(kFrame);
    }

    Engine engine_{[] {
        Engine::Options options;
        options.seed = 7;
        return options;
    }()};
    CardDataManager* cards_ = nullptr;
    CardManager* opening_ = nullptr;
    bool done_ = false;
};

// Keeps the log quiet: a headless run names every placeholder picture once.
class QuietSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Error) errors.emplace_back(message);
    }
    std::vector<std::string> errors;
};

void BM_OpenPack(benchmark::State& state) {
    QuietSink quiet;
    LogSink* previous = Log::SetSink(&quiet);
    PackScene scene;
    scene.Queue(static_cast<int>(state.max_iterations));
    int failed = 0;
    for (auto _ : state) {
        if (!scene.OpenOne()) ++failed;
    }
    state.counters["failed"] = failed;
    Log::SetSink(previous);
}
BENCHMARK(BM_OpenPack)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
