/*
 * Plays a chapter's comic as a modal dialog. Show copies the page names from the chapter's row,
 * opens the dialog and queues the first SetPage behind the cover; Update runs the queued action
 * once the cover's time is up. Taps then move through the pages, and a tap on the last one queues
 * Close in the same way. The two images take turns by page parity, so the page before stays on
 * screen beneath the new one.
 */
#include "battle/views/stage/Popup_Webtoon.h"

#include "app/IllustManager.h"
#include "app/SoundManager.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/TableDataManager.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/sprites/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/QuestManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

std::shared_ptr<const engine::Sprite> Popup_Webtoon::PageSprite(const std::string& page) {
  if (IllustManager* illust = IllustManager::Instance())
    if (auto sprite = illust->GetWebtoon(page)) return sprite;
  // Before the illustration atlases have loaded the page comes from its atlas directly.
  return engine::SpriteAtlas::Register(IllustManager::kWebtoonAtlas)
      .GetSprite(IllustManager::WebtoonName(page));
}

void Popup_Webtoon::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Active(false).Children([&] {
    ui.Image("Background")
        .Fill()
        .Color(Palette::Hex(0x000000))
        .Raycast(true)
        .Bind("imgBackground", imgBackground);
    // The pages must not take raycasts: SetPage moves the current one to the end of its siblings,
    // past the page button, where it would otherwise catch the taps meant for that button.
    for (int k = 0; k < 2; ++k)
      ui.Image("Page" + std::to_string(k))
          .At(UiAlign::Center)
          .Size(405, 720)
          .Raycast(false)
          .Bind("webtoons" + std::to_string(k), webtoons[static_cast<size_t>(k)]);
    ui.Button("PageBtn", "")
        .Fill()
        .Color(Palette::Hex(0x00000000))
        .OnClick([this] { OnClickPage(); })
        .Bind("btnPage", btnPage);
    ui.Label("PageText", "", Palette::kSmallSize)
        .At(UiAlign::Bottom, 0, 24)
        .Size(200, 28)
        .TextColor(Palette::Muted())
        .Bind("textPage", textPage);
    ui.Button("SkipBtn", TextTable::Get(125500), ButtonStyle::Grey)
        .At(UiAlign::TopRight, -40, -40)
        .Size(150, 56)
        .OnClick([this] { OnClickSkip(); })
        .Bind("btnSkip", btnSkip);
    ui.Image("Cover")
        .Fill()
        .Color(Palette::Background())
        .Raycast(true)
        .Active(false)
        .Bind("goCover", goCover);
  });
}

bool Popup_Webtoon::isShowing() const {
  return gameObject()->activeSelf();
}

void Popup_Webtoon::Show(int chapter, bool start, std::function<void()> onClose) {
  isStart = start;
  auto* table = TableDataManager::Instance();
  chapterData = table ? table->GetChapter(chapter) : nullptr;
  pages_.clear();
  if (chapterData) pages_ = isStart ? chapterData->start_webtoon : chapterData->end_webtoon;
  pageCount = static_cast<int>(pages_.size());
  // This covers a missing table and a missing chapter row as well as an empty list. OpenModal is
  // not reached on this path, so onClose has to be called here by hand.
  if (pageCount == 0) {
    // Nothing to read: the stage goes straight on.
    Close();
    if (onClose) onClose();
    return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(E_Sound::BGM_Webtoon_1);
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->canTutorial = false;
    quests->SetTutorialOff();
  }
  OpenModal({}, std::move(onClose));
  pushedBack_ = true;
  // Set a second ahead because the cover hides that second: opened at 10, this holds 11, the first
  // page appears at 11 and the first tap counts from 12.
  lastTouchTime = engine::Time::time() + 1;
  for (engine::Image* page : webtoons)
    if (page) page->gameObject()->SetActive(false);
  if (imgBackground) imgBackground->gameObject()->SetActive(false);
  Transition([this] { SetPage(0); });
}

void Popup_Webtoon::Transition(std::function<void()> then) {
  if (goCover) goCover->SetActive(true);
  coverUntil_ = engine::Time::time() + 1;
  afterCover_ = std::move(then);
}

void Popup_Webtoon::Update() {
  if (!afterCover_ || engine::Time::time() < coverUntil_) return;
  if (goCover) goCover->SetActive(false);
  // The action is moved out and the member cleared before the call, because the action may itself
  // be Close, which resets afterCover_; run in place, the function would be destroyed while still
  // running.
  auto then = std::move(afterCover_);
  afterCover_ = nullptr;
  then();
}

void Popup_Webtoon::SetPage(int pageNum) {
  if (pageNum < 0 || pageNum >= pageCount) return;
  if (imgBackground) {
    imgBackground->gameObject()->SetActive(true);
    const bool white = chapterData && chapterData->bgcolor != 0;
    imgBackground->SetColor(Palette::Hex(white ? 0xFFFFFF : 0x000000));
  }
  for (engine::Image* page : webtoons)
    if (page) page->gameObject()->SetActive(true);
  nowPage = pageNum;
  // Even pages use the first image and odd pages the second: page 3 goes to image 1 while image 0
  // still holds page 2.
  engine::Image* page = webtoons[static_cast<size_t>(pageNum % 2)];
  if (page) page->SetSprite(PageSprite(pages_[static_cast<size_t>(pageNum)]));
  // The other image keeps the page before; before there is one it stays hidden.
  engine::Image* other = webtoons[static_cast<size_t>((pageNum + 1) % 2)];
  if (other && !other->sprite()) other->gameObject()->SetActive(false);
  // The page shown is the one on top.
  if (page) page->gameObject()->transform().SetAsLastSibling();
  lastTrigger = pageNum == 0 ? "ShowFirst" : pageNum % 2 == 1 ? "Show0" : "Show1";
  if (textPage) textPage->SetText(std::to_string(pageNum + 1) + " / " + std::to_string(pageCount));
}

void Popup_Webtoon::OnClickPage() {
  const float now = engine::Time::time();
  if (now < lastTouchTime + 1 || afterCover_) return;
  if (nowPage + 1 >= pageCount) {
    // Together with the one-second gap checked above this blocks taps until now + 4, well past the
    // cover that ends in Close at now + 1.
    lastTouchTime = now + 3;
    Transition([this] { Close(); });
    return;
  }
  lastTouchTime = now;
  SetPage(nowPage + 1);
}

void Popup_Webtoon::Close() {
  // Only an opening stops the music it started.
  if (pushedBack_) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm();
    pushedBack_ = false;
  }
  // Skip or the back key can arrive while the cover is up; dropping the queued action keeps Update
  // from turning a page after the dialog has closed.
  afterCover_ = nullptr;
  if (goCover) goCover->SetActive(false);
  CloseModal(false);
}
