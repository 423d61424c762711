/*
 * Checks where an atlas gets its sprites: from PNG files in its folder, from a maker function, or
 * else from a placeholder. The resources path and the atlas registry are shared by the whole
 * process, so the fixture points the path at the harness's data folder and empties the registry
 * around each test. Tests write files first, then register an atlas by name and look sprites up in
 * it.
 */
#include "engine/sprites/SpriteAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before it is overwritten, so TearDown can put it back for tests outside this fixture.
    savedResources = engine::Files::ResourcesPath();
    engine::Files::SetResourcesPath(harness.dataDir());
    engine::SpriteAtlas::ClearRegistry();
  }
  void TearDown() override {
    // Runs while harness still exists, since members are destroyed only after TearDown.
    engine::SpriteAtlas::ClearRegistry();
    engine::Files::SetResourcesPath(savedResources);
  }
  void WritePng(const std::string& atlas, const std::string& name, int w, int h) {
    // FolderOf is asked after SetUp has switched the resources path, so the picture lands in the
    // harness's folder.
    auto folder = engine::SpriteAtlas::FolderOf(atlas);
    std::filesystem::create_directories(folder);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF336699);
    // ASSERT_EQ can only be used in a function returning void; on failure it leaves this helper
    // and not the test.
    ASSERT_EQ(IMG_SavePNG(s, (folder / (name + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
  }

  test::Harness harness;
  std::filesystem::path savedResources;
};

TEST_F(SpriteAtlasTest, PngFilesUnderAssetsAreUsed) {
  // Written before Register, so the test holds whether an atlas reads its folder at registration
  // or at lookup.
  WritePng("Card", "card_frame_7", 64, 96);
  engine::SpriteAtlas& atlas = engine::SpriteAtlas::Register("Card");
  EXPECT_TRUE(atlas.HasSprite("card_frame_7"));
  auto sprite = atlas.GetSprite("card_frame_7");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->isPlaceholder());
  EXPECT_EQ(sprite->size(), (engine::Vec2{64, 96}));
}

TEST_F(SpriteAtlasTest, MissingArtBecomesAKeptPlaceholder) {
  engine::SpriteAtlas& atlas = engine::SpriteAtlas::Register("Icon");
  EXPECT_EQ(&engine::SpriteAtlas::Register("Icon"), &atlas);
  EXPECT_EQ(engine::SpriteAtlas::Get("Icon"), &atlas);
  EXPECT_EQ(engine::SpriteAtlas::Get("Nope"), nullptr);
  EXPECT_FALSE(atlas.HasSprite("icon_gold"));
  auto sprite = atlas.GetSprite("icon_gold");
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->isPlaceholder());
  // The same pointer comes back, so a missing name gets one placeholder that is kept, not a new
  // one per lookup.
  EXPECT_EQ(atlas.GetSprite("icon_gold"), sprite);
  EXPECT_EQ(atlas.GetSprite(""), nullptr);
  auto declared = atlas.AddSprite("icon_dia", {55, 55});
  EXPECT_EQ(declared->size(), (engine::Vec2{55, 55}));
  // Counts icon_gold, added by the lookup, and icon_dia, declared with its size. The empty name
  // gave null and added nothing.
  EXPECT_EQ(atlas.spriteCount(), 2);
}

TEST_F(SpriteAtlasTest, NativeSizeFollowsPixelsPerUnit) {
  auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>(
      engine::Sprite::CreatePlaceholder("icon", {85, 40}, 50));
  image->SetNativeSize();
  // At 50 pixels per unit each pixel counts double: 85 x 40 becomes 170 x 80.
  EXPECT_EQ(image->transform().size(), (engine::Vec2{170, 80}));
}

TEST_F(SpriteAtlasTest, UnreadableFileIsReportedAndDrawnAsPlaceholder) {
  auto folder = engine::SpriteAtlas::FolderOf("Broken");
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "bad.png") << "not a picture"; }
  // The temporary stream closed at the end of its own statement, so the text is on disk before the
  // atlas looks for it.
  engine::SpriteAtlas& atlas = engine::SpriteAtlas::Register("Broken");
  auto sprite = atlas.GetSprite("bad");
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->isPlaceholder());
  // The log has to name the sprite, so that a broken picture can be told from one that is just
  // absent.
  EXPECT_TRUE(harness.LogContains("bad"));
}

}  // namespace

namespace {

TEST_F(SpriteAtlasTest, TheMakerDrawsWhatNoFileProvides) {
  WritePng("Card", "card_frame_1", 8, 8);
  engine::SpriteAtlas::SetMaker([](const std::string& atlas, const std::string& name) {
    std::shared_ptr<const engine::Sprite> drawn;
    // rfind from position 0 can match only at the front, so this is a prefix test. For other names
    // the null pointer is returned, and the atlas falls back to a placeholder.
    if (name.rfind("card_", 0) == 0)
      drawn = engine::Sprite::CreateProcedural(atlas + "/" + name, {32, 32},
                                               [](engine::PixelImage&) {});
    return drawn;
  });
  engine::SpriteAtlas& atlas = engine::SpriteAtlas::Register("Card");
  auto file = atlas.GetSprite("card_frame_1");
  auto drawn = atlas.GetSprite("card_frame_2");
  auto other = atlas.GetSprite("icon_x");
  // The maker is shared by all atlases, so it is removed before the first ASSERT, which could
  // leave the test early.
  engine::SpriteAtlas::SetMaker(nullptr);
  ASSERT_TRUE(file && drawn && other);
  EXPECT_FALSE(file->isProcedural());
  EXPECT_FALSE(file->isPlaceholder());
  EXPECT_TRUE(drawn->isProcedural());
  EXPECT_EQ(drawn->name(), "Card/card_frame_2");
  EXPECT_TRUE(other->isPlaceholder());
  // The maker is gone by now, so getting the same sprite proves that the drawn one was kept.
  EXPECT_EQ(atlas.GetSprite("card_frame_2"), drawn);
}

}  // namespace
