// window_fixture: a real window showing one themed button; a click replaces the button with a
// message. Test code: it proves the window test's start-click-compare chain on a scene that has
// a button, whatever the game's first scene shows.
//
//     window_fixture [SECONDS]    (stops by itself after SECONDS, 15 by default)

#include <cstdlib>
#include <string>

#include "framework/ui/ui_factory.h"
#include "platform/engine.h"
#include "platform/sdl/window.h"
#include "platform/system_clock.h"
#include "platform/ui/canvas.h"

int main(int argc, char** argv) {
    platform::Engine::Options options;
    options.clock = std::make_unique<platform::SystemClock>();
    platform::Engine engine(std::move(options));
    auto* root = platform::ui::RectTransform::Create("Canvas");
    root->gameObject().AddComponent<platform::ui::Canvas>();
    Tolm::Ui::Background(root);
    Tolm::Ui::Text* done = Tolm::Ui::Label(root, "Clicked", "title");
    done->gameObject().SetActive(false);
    Tolm::Ui::ButtonView start = Tolm::Ui::MakeButton(root, "Start", "primary");
    start.rect->SetSizeDelta({300, Tolm::Ui::Constant("button_height")});
    start.button->onClick.AddListener([&] {
        start.rect->gameObject().SetActive(false);
        done->gameObject().SetActive(true);
    });

    platform::sdl::WindowOptions window;
    window.title = "window_fixture";
    window.maxSeconds = argc > 1 ? std::atof(argv[1]) : 15.0;
    return platform::sdl::RunWindow(engine, window);
}
