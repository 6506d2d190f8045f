// The SDL backend's uploads of a painted texture: a texture whose uploads wait for Apply shows its
// writes only once applied, and each Apply replaces the uploaded copy instead of adding one.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_render_backend.h"

namespace platform::sdl {
namespace {

class SdlTextureUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        backend = std::make_unique<SdlRenderBackend>(renderer, 8, 8, nullptr);
    }
    void TearDown() override {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // Draws `texture` over the whole 8 x 8 target and reads the frame back.
    Texture Draw(const Texture& texture) {
        render::DrawList list;
        const Color32 white{255, 255, 255, 255};
        const render::Quad quad{render::DrawVertex{{0, 0}, {0, 0}, white}, render::DrawVertex{{0, 8}, {0, 1}, white},
                                render::DrawVertex{{8, 8}, {1, 1}, white}, render::DrawVertex{{8, 0}, {1, 0}, white}};
        list.AddQuad(render::DrawSource::Of(&texture), quad);
        backend->DrawFrame(list, {0, 0, 0, 255});
        return backend->ReadFrame();
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlTextureUploadTest, APaintedTextureShowsItsWritesWhenAppliedAndKeepsOneCopy) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    Texture painting(8, 8, red);
    painting.SetUploadOnApply(true);
    EXPECT_EQ(Draw(painting).GetPixel(4, 4), red);

    painting.Fill(blue);
    EXPECT_EQ(Draw(painting).GetPixel(4, 4), red) << "not applied yet: the uploaded copy is drawn";
    painting.Apply();
    EXPECT_EQ(Draw(painting).GetPixel(4, 4), blue);
    for (int i = 0; i < 5; ++i) {
        painting.SetPixel(0, 0, i % 2 ? red : blue);
        painting.Apply();
        Draw(painting);
    }
    EXPECT_EQ(backend->UploadedTextureCount(), 1u) << "each Apply replaces the copy";

    Texture plain(8, 8, red);
    Draw(plain);
    plain.SetPixel(4, 4, blue);  // an ordinary texture shows every write
    EXPECT_EQ(Draw(plain).GetPixel(4, 4), blue);
}

}  // namespace
}  // namespace platform::sdl
