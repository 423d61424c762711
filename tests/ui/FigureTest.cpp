// The people's figures: every hero, leader and boss drawn from its own row, each unlike the
// others, whole inside the picture even at the smallest card's size.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/IllustManager.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "data/TextTable.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/sprites/PixelImage.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/UI_BigCardForRaidBoss.h"
#include "support/Harness.h"
#include "ui/FigureCatalog.h"
#include "ui/FigureLook.h"
#include "ui/FigurePainter.h"
#include "ui/PixelCanvas.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UiArt.h"
#include "ui/UiPortrait.h"
#include "ui/UiSprites.h"

namespace {

// Pixels are packed as ARGB, so the top byte is the alpha: 0xFF000000 gives 255 and 0x00FFFFFF
// gives 0.
uint32_t FigAlpha(uint32_t argb) {
  return argb >> 24;
}

// Hashes the raw pixel bytes, so two pictures count as the same only when every pixel matches.
// Width and height are not part of the hash, so compare only pictures of one size.
size_t PixelHash(const engine::PixelImage& image) {
  std::string bytes(reinterpret_cast<const char*>(image.argb.data()), image.argb.size() * sizeof(uint32_t));
  return std::hash<std::string>{}(bytes);
}

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
    // Dropped before loading, so the rows come from the resources path just set and not from
    // tables an earlier test left behind.
    Tabrel::QX::TableSetCache::Clear();
    // A fatal failure here keeps the test body from running, so the tests can rely on loaded
    // tables.
    ASSERT_TRUE(TableDataManager::LoadAllTables(true));
  }
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }

  // A face drawn the way the face atlas draws it.
  static engine::PixelImage Face(const std::string& name, int width, int height) {
    engine::PixelImage image(width, height);
    // A failed paint is reported under its name but does not stop the test. ASSERT_TRUE cannot be
    // used in a function that returns a value, so the image is returned either way.
    EXPECT_TRUE(UiArt::Paint(IllustManager::kHeroFaceAtlas, name, image)) << name;
    return image;
  }

  // Each name's picture differs from every other's.
  static void ExpectAllDiffer(const std::vector<std::string>& names, int width, int height) {
    // Maps each picture's hash to the first name drawn that way. When the hash is already there,
    // emplace changes nothing and returns the earlier entry, so the message can name both faces.
    // The names passed in must be distinct, since a repeated name would match itself.
    std::map<size_t, std::string> seen;
    for (const std::string& name : names) {
      auto [at, fresh] = seen.emplace(PixelHash(Face(name, width, height)), name);
      EXPECT_TRUE(fresh) << name << " is drawn like " << at->second;
    }
  }

  // Built before SetUp runs, so the resources path set there is the one in force during the test.
  test::Harness harness;
};

TEST_F(FigureTest, EveryHeroHasAFigureOfItsOwn) {
  std::vector<std::string> large, small;
  std::vector<FigureLook> looks;
  for (const auto& row : DatabaseCard::CardData::CardDataList) {
    // The two sizes are gathered apart because pictures are compared only within one size.
    large.push_back(row->character_img_name);
    small.push_back(row->character_small_img_name);
    looks.push_back(FigureCatalog::ForFace(row->character_img_name));
  }
  // Keeps the checks below from passing on an empty or partly loaded table.
  ASSERT_EQ(large.size(), 45u);
  ExpectAllDiffer(large, 180, 240);
  ExpectAllDiffer(small, 70, 76);
  // Not only the colours: no two heroes share headgear and weapon.
  std::set<std::pair<int, int>> kit;
  // The set keeps equal pairs once, so a shared pair leaves it smaller than the list: 45 looks
  // with two heroes alike would give 44.
  for (const FigureLook& look : looks) kit.insert({look.headgear, look.weapon});
  EXPECT_EQ(kit.size(), looks.size());
}

TEST_F(FigureTest, AFigureComesFromItsRowAndKeepsItsLook) {
  // The index counts from zero, so this is the fifth row; at throws on a shorter table instead of
  // reading past its end.
  const auto& row = DatabaseCard::CardData::CardDataList.at(4);
  FigureLook look = FigureCatalog::ForFace(row->character_img_name);
  EXPECT_EQ(look.kind, FigureLook::Kind::hero);
  EXPECT_EQ(look.nation, row->nationality);
  EXPECT_EQ(look.attribute, row->attribute);
  EXPECT_EQ(look.grade, row->grade);
  // The small picture is the same person, and so is a second asking.
  EXPECT_EQ(FigureCatalog::ForFace(row->character_small_img_name), look);
  EXPECT_EQ(FigureCatalog::ForFace(row->character_img_name), look);
  EXPECT_EQ(PixelHash(Face(row->character_img_name, 90, 120)),
            PixelHash(Face(row->character_img_name, 90, 120)));
}

TEST_F(FigureTest, LeadersBossesAndPortraitsDifferToo) {
  std::vector<std::string> leaders, bosses;
  for (const auto& row : DatabaseUser::LeaderData::LeaderDataList)
    leaders.push_back(row->character_small_img_name);
  // Raid and chapter bosses go into one list, so a raid boss may not look like a chapter boss
  // either. Leaders are compared only among themselves.
  for (const auto& row : DatabaseStage::RaidData::RaidDataList) bosses.push_back(row->character_img_name);
  for (const auto& row : DatabaseStage::ChapterData::ChapterDataList) bosses.push_back(row->character_img_name);
  ASSERT_FALSE(leaders.empty());
  ASSERT_FALSE(bosses.empty());
  ExpectAllDiffer(leaders, 96, 96);
  ExpectAllDiffer(bosses, 96, 96);
  for (const std::string& boss : bosses)
    EXPECT_EQ(FigureCatalog::ForFace(boss).kind, FigureLook::Kind::boss) << boss;
  // A face no row names still gets a figure of its own.
  ExpectAllDiffer({"char_69_1_s", "char_70_1_s", "someone_else"}, 96, 96);
}

TEST_F(FigureTest, ThePlayersDefaultFaceIsACommanderAndOtherUsersDifferFromIt) {
  EXPECT_STREQ(Navigation_TopCanvas::kDefaultFace, FigureCatalog::kCommanderFace);
  EXPECT_EQ(FigureCatalog::ForFace(FigureCatalog::kCommanderFace), FigureLook::Commander());
  EXPECT_EQ(FigureCatalog::ForFace(FigureCatalog::kCommanderFace).kind, FigureLook::Kind::leader);
  // Users who stored no face, a face this client has no row for, a leader's and a hero's: each
  // its own figure, none the commander's.
  std::vector<std::string> faces = {FigureCatalog::kCommanderFace, UiPortrait::UserFaceName("u1"),
                                    UiPortrait::UserFaceName("u2"), UiPortrait::UserFaceName("sample-3"),
                                    "char_88_2_s", "char_cao_3_s", "char_12_1_s"};
  // Both sizes are checked because a detail that tells two figures apart at 96 pixels could be
  // lost at 72.
  ExpectAllDiffer(faces, 96, 96);
  ExpectAllDiffer(faces, 72, 72);
  // The same user is drawn the same every time.
  EXPECT_EQ(PixelHash(Face(UiPortrait::UserFaceName("u1"), 72, 72)),
            PixelHash(Face(UiPortrait::UserFaceName("u1"), 72, 72)));
}

TEST_F(FigureTest, ThePlainFallbackIsAPainterFigure) {
  for (int attribute : {1, 2, 3}) {
    // The same figure is made by two routes: atlas by sprite name through UiArt, painted directly
    // by FigurePainter. Both start as blank images of one size, so equal hashes show that the
    // routes agree pixel for pixel.
    engine::PixelImage atlas(90, 120), painted(90, 120);
    ASSERT_TRUE(UiArt::Paint(UiSprites::kAtlas, "silhouette_" + std::to_string(attribute), atlas));
    // The canvas draws into painted, which is why the result is read from that image afterwards.
    PixelCanvas canvas(painted);
    FigurePainter::Paint(FigureLook::Plain(attribute), canvas);
    EXPECT_EQ(PixelHash(atlas), PixelHash(painted)) << attribute;
  }
  // Unlike the commander and any hero.
  EXPECT_NE(FigureLook::Plain(1), FigureLook::Commander());
  // Compares looks and not pixels, each hero against the plain figure of its own attribute.
  for (const auto& row : DatabaseCard::CardData::CardDataList)
    EXPECT_NE(FigureCatalog::ForFace(row->character_img_name), FigureLook::Plain(row->attribute)) << row->idx;
}

TEST_F(FigureTest, TheRaidBossCardShowsTheBossAndItsName) {
  ASSERT_FALSE(DatabaseStage::RaidData::RaidDataList.empty());
  const auto& boss = *DatabaseStage::RaidData::RaidDataList.front();
  // English is chosen before the card is filled, so the name on the card and the TextTable lookup
  // below are read in the same language.
  engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>()->languageType =
      E_Language::en;
  engine::SpriteAtlas::ClearRegistry();
  UiArt::Install();
  auto* card = ScreenBuilder::Make<UI_BigCardForRaidBoss>(ScreenBuilder::CreateCanvas("Canvas"), "Boss");
  card->SetCard(boss);
  // Fatal, because the lines below reach through the face and its sprite.
  ASSERT_TRUE(card->face && card->face->imgIllust->sprite());
  EXPECT_EQ(card->face->imgIllust->sprite()->name(), boss.character_img_name);
  EXPECT_EQ(FigureCatalog::ForFace(boss.character_img_name).kind, FigureLook::Kind::boss);
  EXPECT_FALSE(card->face->textName->text().empty());
  EXPECT_EQ(card->face->textName->text(), TextTable::Get(boss.name_string_idx));
  // The maker and the registry are shared by the whole process, so they are emptied again for the
  // tests that follow.
  engine::SpriteAtlas::SetMaker(nullptr);
  engine::SpriteAtlas::ClearRegistry();
}

TEST_F(FigureTest, AFigureIsDrawnWholeAtTheSmallCardSize) {
  // The smallest card's picture box, and the large card's.
  for (auto [width, height] : {std::pair{70, 76}, std::pair{106, 115}, std::pair{180, 240}}) {
    for (const auto& row : DatabaseCard::CardData::CardDataList) {
      engine::PixelImage image = Face(row->character_img_name, width, height);
      // Nothing reaches the top edge or the sides: headgear and weapon stay inside.
      for (int x = 0; x < width; ++x) EXPECT_EQ(FigAlpha(image.argb[static_cast<size_t>(x)]), 0u) << row->idx;
      // Only the upper three fifths of the side columns must be clear, which at height 76 is rows
      // 0 to 44. Below that the bust may touch the sides. The image is stored row by row, so y *
      // width is the left pixel of a row and adding width - 1 gives the right one.
      for (int y = 0; y < height * 3 / 5; ++y) {
        EXPECT_EQ(FigAlpha(image.argb[static_cast<size_t>(y) * width]), 0u) << row->idx << " y " << y;
        EXPECT_EQ(FigAlpha(image.argb[static_cast<size_t>(y) * width + width - 1]), 0u) << row->idx;
      }
      // The face is solid where the head is, and the bust fills a fair share.
      EXPECT_EQ(FigAlpha(image.argb[static_cast<size_t>(height * 2 / 5) * width + width / 2]), 255u)
          << row->idx << " at " << width;
      size_t solid = 0;
      // Counts pixels with alpha above 200, which leaves out soft edges. At 70 x 76 there are 5320
      // pixels, so more than 1330 must be solid.
      for (uint32_t p : image.argb) solid += FigAlpha(p) > 200;
      EXPECT_GT(solid, image.argb.size() / 4) << row->idx << " at " << width;
    }
  }
}

TEST(FigurePortraitTest, APngOfTheFaceReplacesTheFigure) {
  test::Harness harness;
  // The path is global, so it is kept here and put back at the end. In between it points at the
  // harness's data directory.
  std::filesystem::path saved = engine::Files::ResourcesPath();
  engine::Files::SetResourcesPath(harness.dataDir());
  engine::SpriteAtlas::ClearRegistry();
  UiArt::Install();
  auto folder = engine::SpriteAtlas::FolderOf(IllustManager::kHeroFaceAtlas);
  std::filesystem::create_directories(folder);
  // SDL clears a new surface to zero, so this is a fully transparent 8 x 8 picture. Its content
  // does not matter, only that a file exists under the face's name before that face is asked for.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(IMG_SavePNG(s, (folder / "char_1_1_s.png").c_str()), 0);
  SDL_FreeSurface(s);

  // Only char_1_1_s has a file, so these two calls cover both routes within one atlas: a drawn
  // figure and a loaded picture.
  auto drawn = UiPortrait::Face("char_2_1_s");
  auto file = UiPortrait::Face("char_1_1_s");
  ASSERT_TRUE(drawn && file);
  EXPECT_TRUE(drawn->isProcedural());
  EXPECT_FALSE(file->isProcedural());
  EXPECT_FALSE(file->isPlaceholder());
  // No name: the plain figure; a user with no face of their own: the figure of their id, the
  // same sprite every time; a user's chosen face: that face.
  EXPECT_EQ(UiPortrait::Face(""), UiSprites::Get(UiPortrait::kFallback));
  EXPECT_EQ(UiPortrait::UserFace("", ""), UiSprites::Get(UiPortrait::kFallback));
  auto user = UiPortrait::UserFace("", "u7");
  ASSERT_TRUE(user);
  EXPECT_TRUE(user->isProcedural());
  EXPECT_NE(user, UiSprites::Get(UiPortrait::kFallback));
  EXPECT_EQ(UiPortrait::UserFace("", "u7"), user);
  EXPECT_EQ(UiPortrait::UserFace("char_2_1_s", "u7"), drawn);
  engine::SpriteAtlas::SetMaker(nullptr);
  engine::SpriteAtlas::ClearRegistry();
  engine::Files::SetResourcesPath(saved);
}

TEST(FigurePainterTest, ABoxKeepsTheFigureInside) {
  engine::PixelImage image(200, 100);
  PixelCanvas canvas(image);
  // The look is built from plain values, so this test needs no tables loaded.
  FigurePainter::Paint(FigureLook::FromRow(FigureLook::Kind::boss, 7, 1, 1, 5), canvas, {50, 10, 60, 80});
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      // The box starts at (50, 10) and is 60 wide and 80 high, so it covers columns 50 to 109 and
      // rows 10 to 89. Column 109 is skipped here, while column 110 must already be clear.
      if (x >= 50 && x < 110 && y >= 10 && y < 90) continue;
      // Fatal, so a figure that spills out is reported once, at its first stray pixel, and not for
      // up to 15200 pixels outside the box.
      ASSERT_EQ(FigAlpha(image.argb[static_cast<size_t>(y) * 200 + x]), 0u) << x << "," << y;
    }
  }
}

TEST(StoryArtTest, ProloguePanelsAndComicPagesShowScenes) {
  // Shared by all the panels, so each is compared with every one before it; insert reports false
  // when the same pixels were already seen.
  std::set<size_t> seen;
  for (const char* name : {"story_panel_0", "story_panel_1", "story_panel_2", "story_panel_25"}) {
    engine::PixelImage image(120, 180);
    ASSERT_TRUE(UiArt::Paint(UiSprites::kAtlas, name, image)) << name;
    EXPECT_TRUE(seen.insert(PixelHash(image)).second) << name;
  }
  // The comic pages have a size of their own, so they are compared with each other and kept out of
  // the panels' set.
  engine::PixelImage a(180, 320), b(180, 320);
  ASSERT_TRUE(UiArt::Paint(IllustManager::kWebtoonAtlas, "webtoon_c01_s1", a));
  ASSERT_TRUE(UiArt::Paint(IllustManager::kWebtoonAtlas, "webtoon_c01_s2", b));
  EXPECT_NE(PixelHash(a), PixelHash(b));
}

}  // namespace
