/*
 * Plays a story comic that builds up as the player taps, then waits for a slide gesture before
 * going on. Build creates the pages and panels hidden; SetPrologue stores the completion handler,
 * keeps the canvas across scene loads and enters phase 0. From there SetPhase works out what is
 * visible from the phase number, so a tap or the skip button just picks a phase. On the last phase
 * the drag methods take over, and a finished slide sets isLoaded and starts the routine that hands
 * the completion handler to the nickname popup.
 */
#include "frame/Prologue.h"

#include <algorithm>
#include <string>

#include "app/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/FrameText.h"
#include "frame/PrologueSlideHandle.h"
#include "frame/UI_CreateNickname.h"
#include "services/FirebaseManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// The first phase of each group of panels and the page the group is drawn on.
struct PrologueGroup {
  int first;
  int last;
  int page;
};
constexpr PrologueGroup kPrologueGroups[] = {{0, 2, 0},   {3, 5, 0},   {6, 8, 0},   {9, 11, 0},
                             {12, 17, 0}, {18, 21, 1}, {22, 23, 2}, {24, 26, 3}};

// Takes the first group whose last phase is not below the given one, so the table has to stay in
// ascending order without gaps. Phase 19 passes the groups ending at 2 to 17 and stops at {18, 21,
// 1}; a phase past the table gets the last group.
const PrologueGroup& GroupOf(int phase) {
  for (const PrologueGroup& group : kPrologueGroups)
    if (phase <= group.last) return group;
  return kPrologueGroups[std::size(kPrologueGroups) - 1];
}

// Comic inks by page, so the pages read apart.
constexpr unsigned kPageInks[] = {0x3A3226, 0x26323A, 0x3A2630, 0x18181C, 0x2E3A26};

}  // namespace

float Prologue::ScaleForAspect(float aspect) {
  // A 16:9 screen is about 1.778 and stays at full size. An aspect of 1.6 gives (1.6 - 1.33) * 0.7
  // + 0.7 = 0.889, and one at or below 1.33 stops at 0.7.
  if (aspect > 1.77f) return 1;
  return std::clamp((aspect - 1.33f) * 0.7f + 0.7f, 0.7f, 1.0f);
}

void Prologue::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  ScreenNode background = ui.Image("Background").Fill().Color(Palette::Hex(0xE8DFC8));
  background.object()->AddComponent<engine::Button>()->SetTransition(
      engine::Selectable::Transition::None);
  background.OnClick([this] { OnClickScreen(); }).Bind("imgBackground", imgBackground);
  ui.Object("Comic").At(UiAlign::Center).Size(1180, 620).Bind("goComic", goComic).Children([&] {
    for (int page = 0; page < kPageCount; ++page) {
      std::string name = "Page" + std::to_string(page);
      // Page 4 is the last page's strip under the slide handle.
      ScreenNode node = page == 4 ? ui.Panel(name).At(UiAlign::Bottom, 0, 0).Size(1180, 150)
                                  : ui.Panel(name).Fill();
      // Raycasts are off so that taps on the comic reach the background button.
      node.Color(Palette::Hex(kPageInks[page])).Raycast(false).Active(false);
      if (page == 4)
        node.Children([&] {
          ui.Label("SlideText", FrameText::Get(125021), Palette::kBodySize)
              .At(UiAlign::Right, -40, 0).Size(380, 40).TextColor(Palette::Text());
        });
      goBig[page] = node.object();
    }
    for (const PrologueGroup& group : kPrologueGroups) {
      int count = group.last - group.first + 1;
      // The panels of a group share 1140 units less gaps of 16: three get (1140 - 32) / 3 = 369.3
      // each, centred at x -385.3, 0 and 385.3.
      float width = (1140.0f - 16 * (count - 1)) / count;
      for (int phase = group.first; phase <= group.last; ++phase) {
        int slot = phase - group.first;
        float x = -570 + width / 2 + slot * (width + 16);
        ScreenNode panel = ui.Image("Panel" + std::to_string(phase));
        panel.At(UiAlign::Center, x, group.page == 3 ? 70 : 0)
            .Size(width, group.page == 3 ? 400 : 560)
            .Color(engine::Color::Lerp(Palette::Hex(0xE8DFC8), Palette::Hex(kPageInks[group.page]),
                                       0.35f))
            .Raycast(false)
            .Active(false)
            .Children([&] {
              // A scene of the story per panel.
              ui.Image("Scene", "story_panel_" + std::to_string(phase)).Fill(8).Raycast(false);
            });
        goSmall[phase] = panel.object();
      }
    }
    ui.Object("Track").At(UiAlign::Bottom, 0, 40).Size(560, 70).Children([&] {
      ScreenNode handle = ui.Image("Handle", "button_gold")
                              .At(UiAlign::Center, kHandleLeft, kHandleY - 35)
                              .Size(110, 70)
                              .Bind("rtskip", rtskip);
      handle.object()->AddComponent<PrologueSlideHandle>()->prologue = this;
      handle.Children([&] { ui.Label("HandleArrow", ">>", Palette::kTitleSize).Fill(); });
      ui.Image("Hand", "icon_burst").At(UiAlign::Center, kHandleLeft + 90, -20).Size(60, 60)
          .Raycast(false).Active(false).Bind("goHand", goHand);
    });
  });
  ui.Button("SkipBtn", FrameText::Get(125500), ButtonStyle::Grey).At(UiAlign::Right, -40, 0)
      .Size(160, 70)
      .OnClick([this] { OnClickSkipBtn(); }).Bind("skipBtn", skipBtn);
}

void Prologue::Awake() {
  float width = static_cast<float>(engine::Screen::width());
  float height = static_cast<float>(engine::Screen::height());
  // A height of zero falls back to aspect 1, which scales to 0.7.
  float scale = ScaleForAspect(height > 0 ? width / height : 1);
  if (goComic) goComic->transform().SetLocalScale({scale, scale, 1});
  if (skipBtn) skipBtn->SetActive(false);
}

void Prologue::SetPrologue(std::function<void()> complete) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(E_Sound::BGM_Webtoon_1);
  // The comic's canvas stays on screen over the load of the stage scene.
  engine::GameObject* top = gameObject();
  while (top->parent()) top = top->parent();
  engine::GameObject::DontDestroyOnLoad(top);
  onComplete = std::move(complete);
  gameObject()->SetActive(true);
  SetPhase(0);
}

void Prologue::SetPhase(int num, bool /*isSkipped*/) {
  nowNum = std::clamp(num, 0, kLastPhase);
  if (nowNum >= 24 && imgBackground) imgBackground->SetColor(engine::Color{0, 0, 0, 1});
  if (skipBtn) skipBtn->SetActive(nowNum >= 3 && nowNum <= 23);
  const PrologueGroup& group = GroupOf(nowNum);
  // Groups on the same page swap their panels while the page stays up. goBig[4] belongs to no
  // group; the last phase lays it over page 3.
  for (int page = 0; page < 4; ++page)
    if (goBig[page]) goBig[page]->SetActive(page == group.page);
  if (nowNum == kLastPhase && goBig[4]) goBig[4]->SetActive(true);
  // Panels pile up within their group: phase 7 shows 6 and 7, and skipping to 26 shows 24, 25 and
  // 26 together.
  for (int phase = 0; phase < kPhaseCount; ++phase)
    if (goSmall[phase]) goSmall[phase]->SetActive(phase >= group.first && phase <= nowNum);
  if (goHand) goHand->SetActive(nowNum == kLastPhase);
  // The slide handle's track shows with the last page only.
  if (rtskip && rtskip->parent()) rtskip->parent()->gameObject()->SetActive(nowNum == kLastPhase);
}

void Prologue::OnClickScreen() {
  float now = engine::Time::time();
  // The far negative start value of lastClickTime lets the first tap through. A tap on the last
  // phase stays there, since SetPhase clamps 27 to 26.
  if (now - lastClickTime < kTapInterval) return;
  lastClickTime = now;
  SetPhase(nowNum + 1);
}

void Prologue::OnClickSkipBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  SetPhase(kLastPhase);
}

void Prologue::OnDrag(engine::PointerEventData& eventData) {
  if (nowNum != kLastPhase || isLoaded || !rtskip) return;
  engine::Transform* track = rtskip->parent();
  auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  if (!track || !canvas) return;
  // The pointer goes from screen to world to track space, so the handle follows it at whatever
  // scale Awake has set.
  engine::Vec3 local = track->InverseTransformPoint(canvas->ScreenToWorld(eventData.position));
  rtskip->SetAnchoredPosition({std::clamp(local.x, kHandleLeft, kHandleRight), kHandleY - 35});
}

void Prologue::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  if (nowNum != kLastPhase || isLoaded || !rtskip) return;
  // Released at 67 the handle springs back to the start; from 68 on it snaps to the right end and
  // opens.
  if (rtskip->anchoredPosition().x < kHandleOpenX) {
    rtskip->SetAnchoredPosition({kHandleLeft, kHandleY - 35});
    return;
  }
  rtskip->SetAnchoredPosition({kHandleRight, kHandleY - 35});
  // Set before the routine starts, so further drags are ignored and the popup is opened once.
  isLoaded = true;
  SoundManager::Sfx(E_Sound::Effect_SlideOpen);
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->LogNewUserEvent(4, "프롤로그2");
  StartRoutine(IEOpenNickname());
}

engine::Routine Prologue::IEOpenNickname() {
  co_await engine::WaitFrames{3};
  if (nickPopup) nickPopup->Show(onComplete);
}
