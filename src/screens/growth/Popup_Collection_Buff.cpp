/*
 * Opens a modal with a fixed set of lines and writes into them how large one bonus is at each
 * level index from 0 upward. Build has to run first, since it makes the lines that Fill writes to.
 * Both Show overloads pass the same four values on to Fill, so card and equipment collections
 * share one table layout.
 */
#include "screens/growth/Popup_Collection_Buff.h"

#include "app/SystemManager.h"
#include "core/E_DisplayType.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/RowLookup.h"
#include "engine/GameObject.h"
#include "player/CardGrowth.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/UI_RelationBuffSetInPopup.h"
#include "ui/ScreenBuilder.h"

void Popup_Collection_Buff::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(620, 470).Title(CardScreenText::Get(66004))
      .Children([&] {
        ui.Column("Lines").At(UiAlign::Top, 0, -76).Size(560, 300).Spacing(4).Children([&] {
          for (int i = 0; i < kLineCount; ++i)
            sets.push_back(ui.Widget<UI_RelationBuffSetInPopup>("Line" + std::to_string(i))
                               .object()->GetComponent<UI_RelationBuffSetInPopup>());
        });
        ui.Button("ConfirmBtn", CardScreenText::Get(90001), ButtonStyle::Gold)
            .At(UiAlign::Bottom, 0, 16).Size(240, 70).OnClick([this] { OnClickConfirmBtn(); });
      });
}

void Popup_Collection_Buff::Fill(int buffIdx, float start, float increase, int level) {
  OpenModal();
  // An index with no status row still opens the table: the name is then empty and display type 0
  // formats the numbers.
  auto status = Tabrel::QX::RowLookup::Find(Database::StatusData::StatusDataMap, buffIdx);
  std::string name = status ? CardScreenText::Get(status->name_idx) : "";
  auto type = static_cast<E_DisplayType>(status ? status->display_type : 0);
  marked = level;
  // The line index is the level, 0 to 5, so level 2 marks the third line. A level outside that
  // range, such as -1, marks no line, while the values are still written.
  for (int i = 0; i < static_cast<int>(sets.size()); ++i)
    sets[i]->SetText(i == level, name + " " + SystemManager::GetDisplayNumber(
                                                  CardGrowth::CollectionValue(start, increase, i),
                                                  type));
}

void Popup_Collection_Buff::Show(const DatabaseCard::CollectionData& data, int level) {
  Fill(data.buff_idx, data.buff_start_value, data.buff_increase_value, level);
}

void Popup_Collection_Buff::Show(const DatabaseEquipment::EquipmentCollectionData& data, int level) {
  Fill(data.buff_idx, data.buff_start_value, data.buff_increase_value, level);
}

void Popup_Collection_Buff::OnClickConfirmBtn() {
  CloseModal(false);
}
