/*
 * Keeps a pool of chat rows and stacks them upwards from the bottom of a scroll list. SetMessage
 * is the way in for each line: it lifts the shown rows, takes a row from GetItem, fills it and
 * resizes the content. A row moves between itemsAvailable and itemsInPopup and is hidden or
 * reused, not destroyed. Typed text goes out through the chat manager and adds no row here. Build
 * must come first, since it sets the content node that new rows are made under.
 */
#include "screens/meta/UI_ChatBigBox.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "screens/meta/MetaScroll.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/UI_ChatItem.h"
#include "services/ChatData.h"
#include "services/PhotonChatManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_ChatBigBox::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Panel("Window").At(UiAlign::Left, 24, 0).Size(860, 660).Title(MetaUi::Text(125038))
      .Children([&] {
    ScreenNode list = ui.ScrollView("Scroll").Fill(20, 70, 20, 110).Bind("scroll", scroll);
    content_ = MetaScroll::ManualContent(list);
    ui.InputField("Input", MetaUi::Text(125039)).At(UiAlign::BottomLeft, 20, 22).Size(610, 70)
        .CharacterLimit(40).Bind("input", input);
    ui.Button("SendBtn", MetaUi::Text(125040), ButtonStyle::Gold).At(UiAlign::BottomRight, -20, 22)
        .Size(180, 70).OnClick([this] { OnClickInputBtn(); });
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(56, 56)
        .Icon("icon_close", 30).OnClick([this] { OnClickCloseBtn(); });
  });
  input->onSubmit.AddListener([this](const std::string&) { OnClickInputBtn(); });
}

bool UI_ChatBigBox::isShown() const {
  return gameObject()->activeInHierarchy();
}

int UI_ChatBigBox::spawnedItemCount() const {
  return static_cast<int>(itemsInPopup.size() + itemsAvailable.size());
}

float UI_ChatBigBox::contentHeight() const {
  return content_ ? content_->sizeDelta().y : 0;
}

void UI_ChatBigBox::Show() {
  // Opening comes before the queue is drained. Queued lines pass through SetMessage one by one, so
  // a clear marker among them also wipes the rows added just before it.
  OpenModal();
  // The back key closes it too; one entry however often it is opened.
  if (PhotonChatManager* chat = PhotonChatManager::Instance)
    for (const ChatData& line : chat->TakeQueued()) SetMessage(line);
}

void UI_ChatBigBox::SetMessage(const ChatData& chat) {
  // A clear marker travels in the rank field and adds no row.
  if (chat.rank == ChatData::kClearMarker) return RemoveAll();
  // The new line's kind decides how far the older rows move. With three player lines, the third
  // lifts the others to 320 and 160 and sits at 0, so the content height becomes 320 + 120 = 440.
  float step = chat.name.empty() ? kSystemStep : kPlayerStep;
  float top = 0;
  for (UI_ChatItem* item : itemsInPopup) {
    item->AddPos(step);
    if (item->gameObject()->activeSelf()) top = std::max(top, item->nowYPos());
  }
  // Taken after the lifting loop, so the new line itself is not lifted.
  UI_ChatItem* item = GetItem();
  item->gameObject()->SetActive(true);
  itemsInPopup.push_back(item);
  // GetItem leaves the row in itemsAvailable. Without this removal the next line would be handed a
  // row that is still on screen.
  itemsAvailable.erase(std::remove(itemsAvailable.begin(), itemsAvailable.end(), item),
                       itemsAvailable.end());
  item->SetMessage(chat);
  item->SetDefaultPos();
  MetaScroll::SetHeight(content_, top + kTopMargin);
  // The newest line is at the bottom.
  if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

UI_ChatItem* UI_ChatBigBox::GetItem() {
  // A free row is reused first, a new one is made only below kMaxRows, and otherwise the highest
  // shown row, which is the oldest, is taken over. In each case the returned row is still listed
  // in itemsAvailable.
  if (spawnedItemCount() < kMaxRows || !itemsAvailable.empty()) {
    if (!itemsAvailable.empty()) return itemsAvailable.front();
    auto* item = ScreenBuilder::Make<UI_ChatItem>(content_->gameObject(),
                                                  "Chat" + std::to_string(spawnedItemCount()));
    itemsAvailable.push_back(item);
    return item;
  }
  auto oldest = itemsInPopup.begin();
  for (auto it = itemsInPopup.begin(); it != itemsInPopup.end(); ++it)
    if ((*it)->nowYPos() > (*oldest)->nowYPos()) oldest = it;
  // The pointer is copied out first because erase invalidates the iterator.
  UI_ChatItem* item = *oldest;
  itemsInPopup.erase(oldest);
  itemsAvailable.push_back(item);
  return item;
}

void UI_ChatBigBox::RemoveAll() {
  for (auto it = itemsInPopup.rbegin(); it != itemsInPopup.rend(); ++it) {
    (*it)->gameObject()->SetActive(false);
    itemsAvailable.push_back(*it);
  }
  itemsInPopup.clear();
  MetaScroll::SetHeight(content_, 0);
}

void UI_ChatBigBox::Update() {
  // A focused field submits by itself (onSubmit).
  if (input && !input->isFocused() && engine::Input::GetKeyDown(engine::KeyCode::Return))
    OnClickInputBtn();
}

void UI_ChatBigBox::OnClickInputBtn() {
  if (!input || input->text().empty()) return;
  std::string text = input->text();
  // Emptied before sending, so a second trigger from the same key press stops at the empty check
  // above.
  input->SetText("");
  if (PhotonChatManager* chat = PhotonChatManager::Instance) chat->SendMessageToServer(text);
}

void UI_ChatBigBox::OnClickCloseBtn() {
  CloseModal(false);
}
