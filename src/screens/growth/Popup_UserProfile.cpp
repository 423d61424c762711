/*
 * Shows the player's name, level, tier and face beside one of two panels: a list of battle stats,
 * or the tier ladder with its daily reward and the way into the tier battle. Build makes every
 * widget once and leaves the window inactive; Show opens it on the stats, and OnClickTab switches
 * panels. Both panels are refilled from the user, status and table data each time they are shown,
 * so nothing on screen is kept as state except the ladder's scroll row. The ladder has few boxes
 * for many tiers, so OnScrollTier must run after maxRow and the content position are set.
 */
#include "screens/growth/Popup_UserProfile.h"

#include <algorithm>
#include <cmath>

#include "app/SystemManager.h"
#include "battle/views/shared/BattleModeScreens.h"
#include "core/BigNumber.h"
#include "core/NumberText.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/E_Grade.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/RecordTables.h"
#include "player/StatusManager.h"
#include "player/TierReward.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GrowthLook.h"
#include "screens/growth/GrowthPopups.h"
#include "screens/growth/Popup_ChangeProfileImage.h"
#include "screens/growth/GrowthText.h"
#include "screens/growth/UI_TierBattleStageBox.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"
#include "ui/UI_RewardItem.h"
#include "ui/UiSprites.h"

namespace {

// One stat line: a calculated stat or a status, its label and how the value is shown.
struct Line {
  // Tells which enum the stat number came from. FillLines casts it back to E_CalculatedStatus when
  // true and to E_Status when false, so a wrong flag reads an unrelated stat.
  bool calculated;
  int stat;
  int label;       // text id for calculated stats; 0 takes the status row's label
  bool minusOne;   // shown as value - 1
  bool bigNumber;  // the two powers
};

// Picks the stat lines in display order: 4 head lines, 2 fatal lines when asked for, then 18 tail
// lines, giving 24 or 22. The lists are static, so the returned reference stays valid for the rest
// of the run. FillLines draws at most kStatLines of them, so a line added here needs that constant
// to be large enough.
const std::vector<Line>& Lines(bool withFatal) {
  using C = E_CalculatedStatus;
  using S = E_Status;
  // Shorthand for a calculated stat with its own label. It leaves bigNumber false, which is why
  // the two powers in the head list are written out in full.
  auto c = [](C s, int label, bool minusOne = false) {
    return Line{true, static_cast<int>(s), label, minusOne, false};
  };
  // Shorthand for a status. The label stays 0 because FillLines takes the text from the status
  // table row.
  auto s = [](S st, bool minusOne = false) { return Line{false, static_cast<int>(st), 0, minusOne, false}; };
  static const std::vector<Line> head = {
      {true, static_cast<int>(C::attackDamage), 32001, false, true},
      {true, static_cast<int>(C::healthPower), 32002, false, true},
      s(S::criticalRateIncrease), s(S::criticalDamageIncrease, true)};
  static const std::vector<Line> fatal = {s(S::fatalRateIncrease), s(S::fatalDamageIncrease, true)};
  static const std::vector<Line> tail = {
      c(C::weaknessDamage, 32007, true), c(C::normalAttackDamage, 32008), c(C::attackDamageFire, 32009),
      c(C::attackDamageWater, 32010), c(C::attackDamageNature, 32011), s(S::attackDamageReduce),
      s(S::activeSkillCooltimeReduce), s(S::normalEnemyHealthPowerReduce),
      s(S::bossEnemyHealthPowerReduce), s(S::tongIncrease, true), s(S::muIncrease, true),
      s(S::jiIncrease, true), c(C::moveSpeed, 32019), c(C::attackSpeed, 32020),
      c(C::expGain, 32021, true), c(C::goldGain, 32022, true), s(S::itemDropIncrease),
      s(S::equipmentDropIncrease)};
  static std::vector<Line> all, short_;
  // Both lists are joined on the first call only; later calls find the full one filled and would
  // otherwise append the same lines again.
  if (all.empty()) {
    all = head;
    all.insert(all.end(), fatal.begin(), fatal.end());
    all.insert(all.end(), tail.begin(), tail.end());
    short_ = head;
    short_.insert(short_.end(), tail.begin(), tail.end());
  }
  return withFatal ? all : short_;
}

// Without a popup manager the message is dropped silently.
void ProfileToast(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

}  // namespace

void Popup_UserProfile::Build(ScreenBuilder& ui) {
  // The window starts hidden and appears through Show.
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center, 0, -12).Size(1200, 668).Title(FrameText::Get(GrowthText::kProfileTitle))
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(52, 52)
            .Icon("icon_close", 30)
            .OnClick([this] { OnClickCloseBtn(); }).Bind("closeBtn", closeBtn);
        ui.Panel("Player").At(UiAlign::TopLeft, 20, -80).Size(320, 568).Children([&] {
          ui.Button("Portrait", "", ButtonStyle::Grey).At(UiAlign::Top, 0, -20).Size(200, 200)
              .OnClick([this] { OnClickProlfile(); }).Bind("imgProfileImage", imgProfileImage);
          ui.Label("Name", "").At(UiAlign::Top, 0, -232).Size(300, 40).Bold().Plain()
              .BestFit(14, Palette::kBodySize).Bind("textName", textName);
          ui.Label("Level", "").At(UiAlign::Top, 0, -276).Size(300, 34).TextColor(Palette::Gold())
              .Bind("textLevel", textLevel);
          ui.Label("Tier", "", Palette::kSmallSize).At(UiAlign::Top, 0, -318).Size(300, 60)
              .BestFit(12, Palette::kSmallSize).Bind("textTier", textTier);
          const int labels[] = {GrowthText::kInfoTab, GrowthText::kTierTab};
          // Tab 0 sits 96 above the bottom edge and tab 1 at 96 - 80 = 16. The index is captured
          // by value, so each button hands its own number to OnClickTab.
          for (int i = 0; i < 2; ++i) {
            std::string n = std::to_string(i);
            ui.Button("Tab" + n, FrameText::Get(labels[i]), ButtonStyle::Blue)
                .At(UiAlign::Bottom, 0, 96 - 80.0f * i).Size(260, 64).OnClick([this, i] { OnClickTab(i); })
                .Bind("tabBtns" + n, tabBtns[i]).Children([&] {
                  ui.Image("Mark").At(UiAlign::Left, 6, 0).Size(8, 48).Color(Palette::Gold())
                      .Raycast(false).Bind("goCheck" + n, goCheck[i]);
                  // Only the tier tab carries the alarm badge, hidden until Show or
                  // RefreshTierReward finds a reward to claim.
                  if (i == 1)
                    ui.Image("Alarm", "badge").At(UiAlign::TopRight, 6, 6).Size(24, 24).Raycast(false)
                        .Active(false).Bind("goTierAlarm", goTierAlarm);
                });
          }
        });
        ui.Object("InfoPanel").Fill(360, 80, 20, 20).Bind("goInfoPanel", goInfoPanel).Children([&] {
          ui.Grid("Lines", 400, 44).Fill().Spacing(4).Children([&] {
            for (int i = 0; i < kStatLines; ++i) {
              std::string n = std::to_string(i);
              ui.Image("Line" + n, "panel_dark").Size(400, 44).Raycast(false).Children([&] {
                engine::Text* type = nullptr;
                engine::Text* value = nullptr;
                ui.Label("Type", "", 17).Fill(10, 2, 150, 2).Align(engine::TextAnchor::MiddleLeft)
                    .TextColor(Palette::Muted()).BestFit(10, 17).Bind("textType" + n, type);
                ui.Label("Value", "", 17).Fill(250, 2, 10, 2).Align(engine::TextAnchor::MiddleRight)
                    .Bold().BestFit(10, 17).Bind("textValue" + n, value);
                textTypes.push_back(type);
                textValues.push_back(value);
              });
              // The line just built is the last child of the current parent, so this has to come
              // before another child is added. The three vectors grow together, and index i means
              // the same line in each.
              buffLines.push_back(ui.parent()->GetChild(ui.parent()->childCount() - 1));
            }
          });
        });
        ui.Object("TierPanel").Fill(360, 80, 20, 20).Active(false)
            .Bind("goTierBattlePanel", goTierBattlePanel).Children([&] {
              // Five rows recycled over the whole ladder as it scrolls.
              ScreenNode list = ui.Object("scrollStageBox").At(UiAlign::TopLeft, 0, 0)
                                    .Size(UI_TierBattleStageBox::kWidth, 560);
              engine::GameObject* view = list.object();
              // A clear graphic so drags between rows land on the view.
              view->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
              view->AddComponent<engine::RectMask>();
              scrollStageBox = view->AddComponent<engine::ScrollRect>();
              engine::GameObject* content = engine::GameObject::Create("Content", view);
              // The content spans the view's width and hangs from its top edge, so its anchored y
              // grows as the list moves up. RowAt relies on this when it divides y by the row
              // step.
              content->transform().SetAnchors({0, 1}, {1, 1});
              content->transform().SetPivot({0.5f, 1});
              content->transform().SetSizeDelta({0, 0});
              content->transform().SetAnchoredPosition({0, 0});
              scrollStageBox->SetContent(&content->transform());
              scrollStageBox->SetViewport(&view->transform());
              scrollStageBox->SetHorizontal(false);
              scrollStageBox->SetVertical(true);
              ui.NoteBinding("scrollStageBox", view);
              // Pushing the content makes it the parent of the boxes, so they move with the
              // scroll; the matching Pop returns to the tier panel for the reward panel and the
              // battle button.
              ui.Push(content);
              for (int i = 0; i < kTierRows; ++i)
                ui.Widget<UI_TierBattleStageBox>("Box" + std::to_string(i))
                    .Bind("boxList" + std::to_string(i), boxList[i]);
              ui.Pop();
              // A box's own battle button takes the same path as the large one, including the
              // check for an unclaimed reward.
              for (UI_TierBattleStageBox* box : boxList) box->onBattle = [this] { OnClickTierBattleBtn(); };
              // Scrolling passes false, so moves within one row cost only the row calculation.
              scrollStageBox->onValueChanged.AddListener([this](engine::Vec2) { OnScrollTier(false); });
              ui.Panel("Reward").At(UiAlign::TopRight, 0, 0).Size(360, 420)
                  .Title(FrameText::Get(GrowthText::kTierReward)).Children([&] {
                    ui.Row("Cells").At(UiAlign::Top, 0, -84).Size(320, 170).Spacing(16)
                        .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
                          for (int i = 0; i < 2; ++i)
                            ui.Widget<UI_RewardItem>("Reward" + std::to_string(i)).Size(130, 160)
                                .Bind("tierRewards" + std::to_string(i), tierRewards[i]);
                        });
                    ui.Button("RewardBtn", FrameText::Get(GrowthText::kClaim), ButtonStyle::Gold)
                        .At(UiAlign::Bottom, 0, 24).Size(260, 76).OnClick([this] { OnClickTierReward(); })
                        .Bind("tierRewardBtn", tierRewardBtn)
                        .Bind("imgTierRewardBtn", imgTierRewardBtn);
                  });
              ui.Button("TierBattleBtn", FrameText::Get(GrowthText::kTierBattle), ButtonStyle::Red)
                  .At(UiAlign::BottomRight, -50, 30).Size(260, 80).OnClick([this] { OnClickTierBattleBtn(); })
                  .Bind("tierBattleBtn", tierBattleBtn);
            });
      });
}

// Does nothing when the popup gate refuses. The badge is set here because ShowInfo leaves it
// alone, and the tier panel, which also updates it, may not be opened.
void Popup_UserProfile::Show() {
  if (!PassGate()) return;
  NeighbourServices::ruleScreens().SetTutorial();
  OpenModal({.tap = true});
  goTierAlarm->SetActive(TierReward::IsClaimable(DateTime::UtcNow()));
  ShowInfo();
}

void Popup_UserProfile::OnClickTab(int num) {
  if (num == 0) {
    ShowInfo();
  } else {
    LimitationManager* limits = LimitationManager::Instance();
    // A missing limitation manager counts as locked. The early return keeps the current panel and
    // skips the tutorial update below.
    if (!limits || !limits->tierRewardOrBattle) {
      if (PopupManager* popups = PopupManager::Instance()) popups->ToastForLimit(kTierLockedGate);
      return;
    }
    ShowTierBattle();
  }
  NeighbourServices::ruleScreens().SetTutorial();
}

// Fills the left column for both panels and the face picker. With no user the old texts stay. The
// tier colour is set only when colourTier is true; otherwise the label keeps the colour it has.
void Popup_UserProfile::FillHeader(bool colourTier) {
  const UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  textName->SetText(user->displayName.value_or(""));
  textName->SetPlayerWritten(true);
  textLevel->SetText("Lv." + std::to_string(user->nowLevel));
  // A tier without a table row gives an empty name and bonus, leaving just the separator in the
  // label.
  auto row = RecordTables::UserTier(user->userTier);
  std::string bonus = row ? FrameText::Get(kTierFormat, {Tabrel::QX::NumberText::Format(row->value1),
                                                         Tabrel::QX::NumberText::Format(row->value2)})
                          : "";
  textTier->SetText((row ? FrameText::Get(row->name_idx) : "") + " : " + bonus);
  if (colourTier)
    if (StyleManager* style = StyleManager::Instance()) textTier->SetColor(style->GetColorByTier(static_cast<E_Grade>(user->tierGrade())));
  std::string face = user->profileImagePath.value_or("");
  // An unset path and an empty one both fall back to the default face.
  imgProfileImage->SetSprite(Popup_ChangeProfileImage::Face(face.empty() ? Navigation_TopCanvas::kDefaultFace : face));
}

// Writes the chosen stat lines into the fixed set of line widgets. A missing status manager gives
// zero values, and a missing table gives empty labels for the plain statuses.
void Popup_UserProfile::FillLines() {
  StatusManager* status = StatusManager::Exists() ? StatusManager::Instance() : nullptr;
  float critical = status ? status->GetBuffValue(E_Status::criticalRateIncrease) : 0;
  // The fatal lines appear once the critical rate value reaches 1. Below that the tail lines move
  // up two places, so a widget is not tied to one stat.
  const std::vector<Line>& lines = Lines(critical >= 1);
  TableDataManager* tables = TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  for (int i = 0; i < kStatLines; ++i) {
    bool used = i < static_cast<int>(lines.size());
    // Widgets past the end of the list are hidden, and the ones in use are switched on again,
    // since the list length can change between openings.
    buffLines[i]->SetActive(used);
    if (!used) continue;
    const Line& line = lines[i];
    std::string label;
    std::string value;
    if (line.bigNumber) {
      label = FrameText::Get(line.label);
      // The powers are read as whole big integers instead of through GetBuffValue, whose float
      // could not hold large values exactly.
      const BigInteger power = status ? (line.stat == static_cast<int>(E_CalculatedStatus::attackDamage)
                                             ? status->nowAttackPowerReal
                                             : status->nowHealthPowerReal)
                                      : BigInteger(0);
      value = BigNumber::GetBigIntegerStringForKorean(power);
    } else if (line.calculated) {
      label = FrameText::Get(line.label);
      float v = status ? status->GetBuffValue(static_cast<E_CalculatedStatus>(line.stat)) : 0;
      // For a line marked minusOne the value is a multiplier and only the gain is shown: 1.25 is
      // passed on as 0.25.
      value = SystemManager::GetDisplayNumber(line.minusOne ? v - 1 : v, E_DisplayType::percentage);
    } else {
      auto row = tables ? tables->GetStatusData(static_cast<E_Status>(line.stat)) : nullptr;
      label = row ? FrameText::Get(row->display_string) : "";
      float v = status ? status->GetBuffValue(static_cast<E_Status>(line.stat)) : 0;
      // The status row also chooses the display format; without a row the value is formatted as an
      // integer.
      value = SystemManager::GetDisplayNumber(line.minusOne ? v - 1 : v,
                                              row ? static_cast<E_DisplayType>(row->display_type)
                                                  : E_DisplayType::integer);
    }
    textTypes[i]->SetText(label);
    textValues[i]->SetText(value);
  }
}

void Popup_UserProfile::ShowInfo() {
  FillHeader(true);
  goInfoPanel->SetActive(true);
  goTierBattlePanel->SetActive(false);
  goCheck[0]->SetActive(true);
  goCheck[1]->SetActive(false);
  FillLines();
}

// Sizes the ladder, scrolls it to the player's tier and fills boxes and reward. maxRow is the last
// row that can stand at the top with the view still full, and it must be set before OnScrollTier,
// which clamps with it. With 12 rows and 5 boxes it is 7: tier 4 scrolls to row 3, tier 12 stops
// at row 7, and tier 0 stays at row 0.
void Popup_UserProfile::ShowTierBattle() {
  FillHeader(false);
  goInfoPanel->SetActive(false);
  goTierBattlePanel->SetActive(true);
  goCheck[0]->SetActive(false);
  goCheck[1]->SetActive(true);
  const UserInfo::User* user = UserInfoManager::user();
  int tier = user ? user->userTier : 0;
  int rows = TierRowCount();
  maxRow = std::max(0, rows - kTierRows);
  engine::Transform* content = scrollStageBox->content();
  content->SetSizeDelta({content->sizeDelta().x, kTierRowStep * rows});
  // The player's own tier at the top of the view.
  content->SetAnchoredPosition({0, kTierRowStep * std::clamp(tier - 1, 0, maxRow)});
  // Forced, because the player's tier may have changed since the last opening while the top row is
  // the same, and the boxes would then keep the old goal.
  OnScrollTier(true);
  RefreshTierReward();
}

// Counts the battle stages, which set the ladder's length; OnScrollTier checks the user tier table
// separately.
int Popup_UserProfile::TierRowCount() const {
  return static_cast<int>(DatabaseStage::TierBattleData::TierBattleDataList.size());
}

// Turns a scroll offset into the row at the top of the view. An offset of 2.5 steps gives row 2;
// one dragged 0.2 steps past the top floors to -1 and is clamped to 0. The inner max keeps the
// upper bound from falling below the lower one, which std::clamp requires.
int Popup_UserProfile::RowAt(float contentY, int maxRow) {
  int row = static_cast<int>(std::floor(contentY / kTierRowStep));
  return std::clamp(row, 0, std::max(0, maxRow));
}

// Places the boxes over the rows now in view. Unless forced, it returns at once while the top row
// is unchanged.
void Popup_UserProfile::OnScrollTier(bool isForce) {
  int row = RowAt(scrollStageBox->content()->anchoredPosition().y, maxRow);
  if (row == nowRow && !isForce) return;
  nowRow = row;
  const UserInfo::User* user = UserInfoManager::user();
  int goal = (user ? user->userTier : 0) + 1;
  const auto& tiers = DatabaseUser::UserTierData::UserTierDataList;
  for (int i = 0; i < kTierRows; ++i) {
    // Box i keeps the rows r with r mod 5 == i, so a scroll refills only the box that left the view.
    int r = row + ((i - row % kTierRows) + kTierRows) % kTierRows;
    UI_TierBattleStageBox* box = boxList[i];
    // Row r shows entry r + 1 of the user tier table, so entry 0 never appears. Both tables must
    // reach the row; otherwise the box is hidden, as on a ladder shorter than the box count.
    bool exists = r + 1 < static_cast<int>(tiers.size()) && r < TierRowCount();
    box->gameObject()->SetActive(exists);
    // A box already holding its row is left as it is, unless the refill is forced.
    if (!exists || (box->row == r && !isForce)) continue;
    box->Set(*tiers[r + 1], 0, -kTierRowStep * r, goal, r);
  }
}

// Shows today's reward for the player's tier and whether it can be claimed. Without a user or tier
// row there are no stacks and the cells are hidden; stacks beyond the number of cells are not
// drawn.
void Popup_UserProfile::RefreshTierReward() {
  const UserInfo::User* user = UserInfoManager::user();
  auto row = user ? user->nowTierData() : nullptr;
  std::vector<InventoryItemInfo> stacks = row ? TierReward::DailyReward(*row) : std::vector<InventoryItemInfo>{};
  for (size_t i = 0; i < tierRewards.size(); ++i) {
    tierRewards[i]->gameObject()->SetActive(i < stacks.size());
    if (i < stacks.size()) tierRewards[i]->SetData(stacks[i]);
  }
  bool claimable = TierReward::IsClaimable(DateTime::UtcNow());
  GrowthLook::SetGrey(tierRewardBtn, !claimable);
  goTierAlarm->SetActive(claimable);
}

// Claim decides whether anything is paid, and an empty result ends the click without a popup.
// After a payment the refresh asks again whether a reward is claimable and updates the button and
// badge.
void Popup_UserProfile::OnClickTierReward() {
  std::vector<InventoryItemInfo> paid = TierReward::Claim(DateTime::UtcNow());
  if (paid.empty()) return;
  if (Popup_Reward* reward = PopupManager::reward()) reward->Show(paid, FrameText::Get(kRewardTitle));
  RefreshTierReward();
}

void Popup_UserProfile::OnClickTierBattleBtn() {
  // This check comes before the attempt to enter, so a refusal here shows the claim message and
  // leaves the profile open.
  if (!TierReward::CanEnterTierBattle(DateTime::UtcNow())) {
    ProfileToast(kClaimFirst);
    return;
  }
  // The battle's own door checks the next tier's row; a refusal keeps the profile open.
  if (!BattleModeScreens::EnterTierBattle()) return;
  CloseModal(false);
}

void Popup_UserProfile::OnClickProlfile() {
  Popup_ChangeProfileImage* picker = GrowthPopups::Get(picker_, "Popup_ChangeProfileImage");
  // Set before the picker opens, so a new face reaches the portrait behind it. Passing false
  // leaves the tier colour untouched.
  picker->onChanged = [this] { FillHeader(false); };
  picker->Show();
}

void Popup_UserProfile::OnClickCloseBtn() {
  // The top bar redraws its profile alarm on closing, as a reward may have been claimed while the
  // window was open. The window closes even when there is no top bar.
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::profile);
  CloseModal(false);
}
