/*
 * Puts the running stage battle on screen and hands the player's taps back to it. Build lays out
 * the display, Awake creates the battle and registers this object as its view, Update waits for
 * the data and then steps the battle, and LateUpdate draws its state. In between, the battle
 * reports events through the view calls, which set texts and bars or start timed displays. Those
 * displays are timed on the battle's own clock, and Draw moves them on or ends them, so nearly
 * everything here needs Awake to have run first.
 */
#include "battle/views/stage/StageBattleField.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/InputManager.h"
#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "battle/views/shared/BattleArt.h"
#include "battle/views/shared/BattleBackdrop.h"
#include "battle/views/shared/BattleCardActor.h"
#include "battle/views/shared/BattleEffectLayer.h"
#include "battle/views/stage/Popup_ChapterTitle.h"
#include "battle/views/stage/Popup_StageClear.h"
#include "battle/views/stage/Popup_StageFail.h"
#include "battle/views/stage/UI_StageSelectButton.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/UI_BlackCover.h"
#include "battle/views/stage/UI_BossWarning.h"
#include "battle/views/stage/UI_ChapterTransition.h"
#include "battle/views/shared/UI_SkillCutin.h"
#include "battle/views/shared/DamageText.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "core/BigNumber.h"
#include "data/DataSet.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "frame/FrameText.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/UI_LeftRewardPanel.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/TutorialTargets.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

namespace {
constexpr int kGroundTiles = 9;
constexpr int kBossUnlockStep = 3;
constexpr int kBlockedToast = 21;

// The spacing between stones, not their drawn size, which is 10 to 20 wide. Nine stones at this
// spacing make a loop of 1620, just over the ground's width of 1600, so the row repeats without a
// visible seam.
constexpr float kGroundTileWidth = 180;
}  // namespace

void StageBattleField::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Children([&] {
    // The map's picture stands still; stones on the ground scroll with the march.
    backdrop_ = ui.Image("Backdrop").Fill().Sprite(BattleBackdrop::Picture(1)).Raycast(false)
                    .object()->GetComponent<engine::Image>();
    ui.Object("Ground").At(UiAlign::Center, 0, -40).Size(1600, 330).Bind("goGround", goGround)
        .Children([&] {
          for (int k = 0; k < kGroundTiles; ++k) {
            // Depth runs 0, 0.5, 1 over every three stones and gives sizes of 10 by 5, 15 by 7.5
            // and 20 by 10. Draw works out the same value from the index to place them, so both
            // formulas must change together or large stones would land near the horizon.
            const float depth = static_cast<float>(k % 3) / 2.0f;
            ScreenNode tile = ui.Image("Stone").At(UiAlign::Left)
                                  .Size(10 + 10 * depth, 5 + 5 * depth)
                                  .Sprite(BattleArt::Stone()).Raycast(false);
            groundTiles_.push_back(tile.object()->GetComponent<engine::Image>());
          }
        });
    // This object and the drops' one start empty: Awake hands them to the two painters as the
    // parents for what they draw. Their order among the siblings decides what lies over what.
    ui.Object("World").Fill().Bind("goWorld", goWorld);
    // Over the cards: the next enemy often stands where the last one fell.
    ui.Object("Drops").Fill().Bind("goDrops", goDrops);
    ui.Widget<BattleEffectLayer>("Effects").Bind("effectLayer", effectLayer);
    // The darkening covers the battlefield, not the display over it.
    ui.Widget<UI_BlackCover>("UI_BlackCover").Active(false).Bind("blackCover", blackCover);
    ui.Widget<UI_SkillCutin>("UI_SkillCutin").Bind("skillCutin", skillCutin);
    // Between the profile panel on the left and the stage buttons on the right.
    ui.Label("Stage", "", Palette::kTitleSize).At(UiAlign::Top, 25, -98).Size(470, 40)
        .Bold().BestFit(14, Palette::kTitleSize).Bind("textStage", textStage);
    ui.Image("Progress").At(UiAlign::Top, 25, -144).Size(420, 12).Color(Palette::Shade())
        .Bind("goProgressFilled", goProgressFilled)
        .Children([&] {
          ui.Image("Fill").Fill(1).Color(Palette::Good())
              .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 0)
              .Bind("imgProgress", imgProgress);
        });
    // In the stage line's place, which a boss fight empties.
    ui.Object("BossHp").At(UiAlign::Top, 25, -96).Size(470, 56).Active(false)
        .Bind("goBossHp", goBossHp)
        .Children([&] {
          ui.Label("Name", "", Palette::kSmallSize).At(UiAlign::Top).Size(470, 24)
              .Bind("textBossName", textBossName);
          ui.Image("Bar").At(UiAlign::Bottom, 0, 14).Size(470, 14).Color(Palette::Shade())
              .Children([&] {
                ui.Image("Fill").Fill(1).Color(Palette::Bad())
                    .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 1)
                    .Bind("imgBossHp", imgBossHp);
              });
          ui.Image("Time").At(UiAlign::Bottom, 0, 0).Size(470, 8).Color(Palette::Shade())
              .Children([&] {
                ui.Image("Fill").Fill().Color(Palette::Gold())
                    .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 1)
                    .Bind("imgTimeBar", imgTimeBar);
              });
        });
    ui.Label("Banner", "", Palette::kTitleSize).At(UiAlign::Center, 0, 140).Size(600, 60)
        .Bold().Active(false).Bind("textBanner", textBanner);
    ui.Widget<UI_BossWarning>("UI_BossWarning").Active(false).Bind("bossWarning", bossWarning);
    // The right-hand column under the top bar: the left button (stage select, or retreat in
    // a boss fight), automatic play, automatic boss entry, and the boss button or its lock.
    ui.Widget<UI_StageSelectButton>("UI_StageSelectButton").Bind("stageSelectBtn", stageSelectBtn);
    ui.Button("AutoBattleBtn", FrameText::Get(125076), ButtonStyle::Grey).At(UiAlign::Top, 370, -164)
        .Size(190, 46).OnClick([this] { OnClickAutoBattleBtn(); })
        .Bind("btnAutoBattle", btnAutoBattle).Bind("textAutoBattle", textAutoBattle);
    ui.Button("AutoBossBtn", FrameText::Get(125092), ButtonStyle::Grey).At(UiAlign::Top, 370, -216)
        .Size(190, 46).OnClick([this] { OnClickAutoBossBtn(); }).Bind("btnAutoBoss", btnAutoBoss)
        .Bind("textAutoBoss", textAutoBoss);
    ui.Button("BossBtn", FrameText::Get(125504), ButtonStyle::Red).At(UiAlign::Top, 370, -268)
        .Size(190, 56)
        .OnClick([this] { OnClickBossBtn(); }).Bind("btnBoss", btnBoss);
    // Shares the place and size of the red boss button; BossLock shows one of the two at a time.
    // It calls the same handler, so a tap on the grey button still gets the toast that explains
    // the limit.
    ui.Button("LockedBossIcon", FrameText::Get(125504), ButtonStyle::Grey)
        .At(UiAlign::Top, 370, -268)
        .Size(190, 56).Grey().OnClick([this] { OnClickBossBtn(); })
        .Bind("goLockedBossIcon", goLockedBossIcon)
        .Children([&] {
          ui.Image("Lock", "icon_lock").At(UiAlign::Left, 14, 0).Size(36, 36).Raycast(false)
              .Bind("goLock", goLock);
        });
    ui.Widget<UI_LeftRewardPanel>("UI_LeftRewardPanel").Bind("leftRewardPanel", leftRewardPanel);
    ui.Widget<UI_ChapterTransition>("UI_ChapterTransition").Active(false)
        .Bind("chapterTransition", chapterTransition);
    ui.Widget<Popup_Webtoon>("Popup_Webtoon").Bind("webtoon", webtoon);
    ui.Widget<Popup_ChapterTitle>("Popup_ChapterTitle").Bind("chapterTitle", chapterTitle);
    // Under the navigation bars, as the stage layer's own dialogs: sized to the field between them.
    ui.Widget<Popup_StageFail>("Popup_StageFail").Bind("popupStageFail", popupStageFail);
    ui.Widget<Popup_StageClear>("Popup_StageClear").Bind("stageClear", stageClear);
  });
  // The chapter opening pauses the stage, so it lies over any screen left open (a troop
  // formation opened just as the chapter began) where the player can see and close it.
  for (engine::Component* story : {static_cast<engine::Component*>(webtoon),
                                   static_cast<engine::Component*>(chapterTitle)}) {
    auto* layer = story->gameObject()->AddComponent<engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kStorySortingOrder);
  }
}

void StageBattleField::Awake() {
  instance_ = this;
  // The battle does not exist yet at this point. The callback reads battle_ only when the player
  // taps retreat, by which time the lines below have filled it.
  if (stageSelectBtn) stageSelectBtn->onRetreat = [this] { battle_->OnClickExitBossBtn(); };
  painter_.SetWorld(goWorld);
  dropPainter_.SetParent(goDrops);
  battle_ = std::make_unique<StageBattle>();
  battle_->SetView(this);
  battle_->Install();
  if (QuestManager* quests = QuestManager::Instance()) quests->SetTutorialOff();
  // The callback looks up instance_ on each call and captures nothing, so it holds no pointer to
  // this object and gives no target when there is no field.
  TutorialTargets::Install("aniBossBtn", [] {
    return instance_ ? TutorialTargets::Of(instance_->btnBoss) : std::nullopt;
  });
}

void StageBattleField::Start() {
  UI_SkillPanel::AttachToBottomBar();
}

void StageBattleField::OnDestroy() {
  if (battle_) battle_->Uninstall();
  // If a newer field has already awoken, instance_ and the tutorial target belong to it, and
  // destroying the older one must leave both in place. The battle above is this object's own and
  // is uninstalled either way.
  if (instance_ == this) {
    instance_ = nullptr;
    TutorialTargets::Install("aniBossBtn", nullptr);
  }
}

// Asked every frame until the battle begins. Missing user info holds the start back, while a
// missing DataSet does not: without one there is no loading to wait for.
bool StageBattleField::Ready() const {
  if (!UserInfoManager::Instance() || !UserInfoManager::Instance()->userInfo()) return false;
  // The battle needs its tables; pictures and sounds may still be on their way.
  return !DataSet::Instance() || DataSet::Instance()->isInstanceLoaded[DataSet::kTables];
}

void StageBattleField::Update() {
  if (!begun_) {
    if (!Ready()) return;
    // Set before the opening work so that this block runs once. The return below leaves the first
    // Step to the next frame, after Begin has set the battle up.
    begun_ = true;
    // What the stage's opening does for the rules before the first stage starts.
    if (QuestManager* quests = QuestManager::Instance()) {
      quests->isStartedGame = true;
      quests->InitQuestData();
      quests->InitDailyQuestIfNewDay();
    }
    if (LimitationManager* limits = LimitationManager::Instance()) limits->Refresh();
    // The battle's clock is set from the engine's time before Begin, so that the times taken
    // during the opening are already on that clock.
    battle_->SetClock(engine::Time::timeAsDouble());
    battle_->Begin();
    return;
  }
  battle_->Step(engine::Time::deltaTime());
}

void StageBattleField::LateUpdate() {
  if (begun_) Draw();
}

void StageBattleField::Draw() {
  StageBattle& b = *battle_;
  const float now = static_cast<float>(b.now());
  painter_.Draw(b);
  const float m = SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
  DrawDrops(now);
  if (effectLayer) effectLayer->Draw(b, now, m);
  if (skillCutin) skillCutin->Draw(now);
  for (size_t k = 0; k < groundTiles_.size(); ++k) {
    const float span = kGroundTileWidth * static_cast<float>(groundTiles_.size());
    // The stones are never moved step by step; each position is worked out afresh from the total
    // scroll. fmod keeps the sign of its first argument, so leftward scrolling needs the
    // correction below: stone 8 at scroll -1500 gives 1440 - 1500 = -60, which becomes 1560.
    float x = std::fmod(static_cast<float>(k) * kGroundTileWidth + groundScroll_, span);
    if (x < 0) x += span;
    // Three depths: far stones near the horizon, near ones at the front.
    const float depth = static_cast<float>(k % 3) / 2.0f;
    // The shift of 100 starts the loop left of the ground's edge, so x runs from -100 up to 1520.
    // The height falls with depth: 120 for the far stones, -5 for the middle ones and -130 for the
    // near ones.
    groundTiles_[k]->gameObject()->transform().SetAnchoredPosition({x - 100, 120 - 250 * depth});
  }
  if (textBanner && textBanner->gameObject()->activeSelf() && now >= bannerUntil_)
    textBanner->gameObject()->SetActive(false);
  if (blackCover) blackCover->Step(now);
  if (bossWarning) bossWarning->Step(now);
  if (chapterTransition) chapterTransition->Step(now);
  // Both labels are read from the battle every frame, so the click handlers only flip the setting,
  // and a change made by the battle itself shows here too.
  if (textAutoBoss) textAutoBoss->SetText(FrameText::Get(b.isAutoBoss ? 125095 : 125092));
  if (textAutoBattle) textAutoBattle->SetText(FrameText::Get(b.isAutoBattle() ? 125094 : 125076));
}

void StageBattleField::DrawDrops(float now) {
  dropPainter_.Draw(drops_, now);
}

void StageBattleField::OnClickBossBtn() {
  // The feature limit is checked before the popup state, so a player without the boss feature
  // hears about the unlock and not about the popup. A missing manager counts as no obstacle, and
  // the tap sounds only when the request goes on to the battle.
  if (LimitationManager::Instance() && !LimitationManager::Instance()->boss) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastForLimit(kBossUnlockStep);
    return;
  }
  if (InputManager::Instance() && !InputManager::Instance()->canOpenPopup()) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kBlockedToast);
    return;
  }
  SoundManager::Sfx(E_Sound::Effect_Tap);
  battle_->OnClickBossBtn();
}

void StageBattleField::OnClickAutoBossBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  battle_->SetAutoBoss(!battle_->isAutoBoss);
}

void StageBattleField::OnClickAutoBattleBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  battle_->SetAutoBattle(!battle_->isAutoBattle());
}

void StageBattleField::CardHit(const BattleCard& target, const BigInteger& change, E_Attack type,
                               E_Critical critical) {
  painter_.Number(target, change, type, critical, static_cast<float>(battle_->now()));
}

void StageBattleField::SetCameraMoving(bool moving) {
  if (!SystemManager::Exists()) return;
  if (moving)
    SystemManager::Instance()->SetCameraForMoving();
  else
    SystemManager::Instance()->SetCameraForStop();
}

void StageBattleField::ShakeCamera(bool isMyCard, bool isSkill) {
  if (SystemManager::Exists()) SystemManager::Instance()->ShakeCameraOnce(isMyCard, isSkill);
}

std::string StageBattleField::StageTitle(int chapter, int stage) {
  TableDataManager* table = TableDataManager::Instance();
  // The row is checked here although StageChapterName has its own fallback: for chapter 3, stage 7
  // that fallback would give "3 7", where this one gives "3-7".
  if (!table || !table->GetChapter(chapter))
    return std::to_string(chapter) + "-" + std::to_string(stage);
  return StageChapterName(chapter) + " " + std::to_string(stage);
}

void StageBattleField::NewStageBanner(int chapter, int stage) {
  if (textStage) textStage->SetText(StageTitle(chapter, stage));
  if (!textBanner) return;
  textBanner->SetText("STAGE " + std::to_string(chapter) + "-" + std::to_string(stage));
  textBanner->gameObject()->SetActive(true);
  // The banner's wait is written with the battle speed twice, as the stage display has it.
  const float m = SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
  // At multiplier 1 the banner stays 1.5 seconds of the battle's clock; at multiplier 2 it stays
  // 1.5 * 2 * 2 = 6. Draw hides it at the first frame on or after this time, and a new stage
  // before then simply moves the end later.
  bannerUntil_ = static_cast<float>(battle_->now()) + 1.5f * m * m;
}

void StageBattleField::Progress(float rate) {
  if (imgProgress) imgProgress->SetFillAmount(rate);
}

void StageBattleField::BossMode(bool isBoss, const std::string& bossName) {
  if (goBossHp) goBossHp->SetActive(isBoss);
  if (textBossName) textBossName->SetText(bossName);
  if (stageSelectBtn) stageSelectBtn->SetBoss(isBoss);
  // The boss panel takes the stage line's place; the stage mode brings the line back.
  if (goProgressFilled) goProgressFilled->SetActive(!isBoss);
  if (isBoss) {
    if (textStage) textStage->SetText("");
    // The bars still hold the last fight's fill, so both are put back to full before the first
    // BossHp and TimeBar calls arrive.
    if (imgBossHp) imgBossHp->SetFillAmount(1);
    if (imgTimeBar) imgTimeBar->SetFillAmount(1);
  } else if (textStage && battle_->nowStageData) {
    // Leaving boss mode has to rebuild the title, since entering it blanked the text. With no
    // current stage data the line is left alone until NewStageBanner sets it.
    textStage->SetText(StageTitle(battle_->chapter(), battle_->stage()));
  }
}

void StageBattleField::BossHp(const BigInteger& now, const BigInteger& max) {
  if (imgBossHp) imgBossHp->SetFillAmount(BigNumber::GetFloat(now, max));
}

void StageBattleField::ChapterTransition() {
  // The drops are returned first and in every case; only the chapter's title depends on the widget
  // and the stage data being there.
  drops_.ReturnAll();
  // The chapter just cleared, for one second.
  if (chapterTransition && battle_->nowStageData)
    chapterTransition->Show(static_cast<float>(battle_->now()), kChapterTransitionTime,
                            StageChapterName(battle_->chapter()));
}

std::string StageBattleField::StageChapterName(int chapter) {
  TableDataManager* table = TableDataManager::Instance();
  auto row = table ? table->GetChapter(chapter) : nullptr;
  if (!row) return std::to_string(chapter);
  std::string text = table->GetLocalString(row->name_string_idx);
  // A sub-name index of 0 means the chapter has none. Otherwise the two names are joined with a
  // space, so "A" and "B" give "A B".
  if (row->name_sub_string_idx != 0) text += " " + table->GetLocalString(row->name_sub_string_idx);
  return text;
}

void StageBattleField::Dissolve(float fadeIn, float hold, float fadeOut) {
  if (blackCover) blackCover->Dissolve(static_cast<float>(battle_->now()), fadeIn, hold, fadeOut);
}

void StageBattleField::BossWarning(float seconds) {
  // Hidden through the display's delayed call, which applies the battle speed once more.
  const float m = SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
  // Show is given an end time on the battle's clock, not a length: 3 seconds at multiplier 2,
  // asked for at 100, ends at 106.
  if (bossWarning) bossWarning->Show(static_cast<float>(battle_->now()) + seconds * m);
}

void StageBattleField::ReturnDrops() { drops_.ReturnAll(); }

void StageBattleField::CloseScreens() {
  if (InputManager* input = InputManager::Instance()) input->CloseAll(false);
  Navigation_TopCanvas* top = Navigations::top();
  // Only an open menu is closed: closing a closed one would sound a tap.
  if (top && top->rightTopPanels[1] && top->rightTopPanels[1]->activeSelf()) top->SetMenu(false);
}

void StageBattleField::StageRankingArrived() {
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshRank();
}

void StageBattleField::TimeBar(float fill) {
  if (imgTimeBar) imgTimeBar->SetFillAmount(fill);
}

void StageBattleField::BossLock(bool locked) {
  // Before the boss feature is unlocked the padlock shows on the locked button.
  const bool unlocked = !LimitationManager::Instance() || LimitationManager::Instance()->boss;
  if (btnBoss) btnBoss->SetActive(!locked);
  if (goLockedBossIcon) goLockedBossIcon->SetActive(locked);
  if (goLock) goLock->SetActive(locked && !unlocked);
}

void StageBattleField::ClearDialog(const std::vector<InventoryItemInfo>& rewards, bool open,
                                   int secondsLeft) {
  if (!stageClear) return;
  // The battle counts the seconds and confirms at the end; the dialog shows them.
  if (!open) {
    if (stageClear->isShown()) stageClear->Dismiss();
    return;
  }
  // The battle may call this again for every second of the countdown. Only the call that opens the
  // dialog passes on the rewards and the confirm callback; while it is shown, later calls change
  // nothing but the seconds.
  if (!stageClear->isShown()) stageClear->Show(rewards, [this] { battle_->ConfirmClearDialog(); });
  stageClear->SetSecond(secondsLeft);
}

void StageBattleField::FailDialog(bool open, int secondsLeft) {
  if (!popupStageFail) return;
  if (open)
    popupStageFail->Show(secondsLeft);
  else
    popupStageFail->Hide();
}

void StageBattleField::Sound(const std::string& name) { SoundManager::Sfx(name); }

void StageBattleField::Music(const std::string& name) { SoundManager::Music(name); }

void StageBattleField::Drop(int itemIdx, const BigInteger& count, float x, float y) {
  // The rewards are in the record already; the icons and the ticker only announce them.
  if (count > BigInteger(0)) {
    // A kill's items fan out from where the enemy fell rather than stacking on one spot.
    const float fan = drops_.settings.spreadX * static_cast<float>(drops_.inBattle().size() % 3);
    drops_.SpawnItem(InventoryItemInfo(itemIdx, count), x + fan, y + drops_.settings.dropYposAdd);
  }
  if (leftRewardPanel && count > BigInteger(0))
    leftRewardPanel->SetNewReward(InventoryItemInfo(itemIdx, count));
}

void StageBattleField::CardAttacks(const BattleCard& card) {
  painter_.Attacked(card, static_cast<float>(battle_->now()));
}

void StageBattleField::SetBackground(int mapNumber) {
  // A call for the map already shown ends here, so the battle can name its map as often as it
  // likes without the sprite and stone colours being set again.
  if (mapNumber == nowNum) return;
  nowNum = mapNumber;
  // The picture is painted once per look; a new map only swaps it.
  if (backdrop_) backdrop_->SetSprite(BattleBackdrop::Picture(mapNumber));
  const engine::Color stone =
      PixelCanvas::WithAlpha(Palette::Hex(BattleBackdrop::LookOf(mapNumber).groundNear), 0.7f);
  for (engine::Image* tile : groundTiles_) tile->SetColor(stone);
}

void StageBattleField::ScrollBackground(float dx) {
  // The stones move by dx scaled to the display, while the drops and the effect layer receive dx
  // as it came. The sum is left to grow and Draw folds it into the loop, so all three must get
  // each scroll or they would drift apart.
  groundScroll_ += PixelScaleX() * dx;
  drops_.TranslateX(dx, SystemManager::Exists() ? SystemManager::Instance()->nowTimeScale : 1.0f);
  if (effectLayer) effectLayer->ShiftGround(dx);
}

void StageBattleField::Effect(const EffectRequest& effect) {
  if (!effectLayer) return;
  const float m = SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
  effectLayer->Spawn(effect, static_cast<float>(battle_->now()), m);
}

void StageBattleField::Cutin(int entry, const BattleCard& card, int order,
                             const std::string& title) {
  if (skillCutin) skillCutin->Show(entry, card, order, title, static_cast<float>(battle_->now()));
}

void StageBattleField::StopCutin() {
  if (skillCutin) skillCutin->StopCutin();
}

void StageBattleField::StageOpening(int chapter, std::function<void()> onClose) {
  // Without either dialog the stage must still start, so onClose runs at once; it is called
  // unchecked and therefore must not be empty.
  if (!chapterTitle || !webtoon) {
    onClose();
    return;
  }
  Popup_Webtoon* comic = webtoon;
  // The title's callback opens the comic, and the comic takes over onClose, which also runs when
  // the chapter has no opening pages. The lambda is mutable because it moves onClose out, so it
  // can do its work only once.
  chapterTitle->Show(chapter, [comic, chapter, onClose = std::move(onClose)]() mutable {
    comic->Show(chapter, true, std::move(onClose));
  });
}
