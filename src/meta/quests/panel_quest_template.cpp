#include "meta/quests/panel_quest.h"
#include "meta/quests/quest_item.h"
#include "shell/kit/kit.h"

namespace {

/// It has a word and an advert's icon in the same place; the row shows one of them.
KitButton& AddClaimButton(Object& row, std::string name, const Place& place) {
  KitButton& button = kit::PushButton(row, std::move(name), place, {.label = "CLAIM", .color = theme::kGo});
  button.icon = kit::Picture(button.face->object, "icon", Fill(2), nullptr);
  return button;
}

/// The board rests smaller than its design to leave room for its punch, so the row writes larger than the kit's sizes.
void BuildRow(Object& root) {
  constexpr Place kAction = At({196, -32}, {136, 68});
  root.Add<Rect>().SetPlace(At({}, QuestItem::kSize));
  kit::Card(root, "card", Fill(), kWhite);

  auto& row = root.Add<QuestItem>();
  row.imgQuestIcon = kit::Picture(root, "imgQuestIcon", At({-202, 3}, {124, 124}), nullptr);
  row.txtQuestName = kit::Body(root, "txtQuestName", At({-4, 56}, {252, 36}), "", 30);
  row.txtQuestName->wraps = false;
  // Two lines where one is too short.
  row.txtQuestDescription = kit::Body(root, "txtQuestDescription", At({-4, 9}, {252, 56}), "", 27);
  row.txtQuestDescription->color = theme::kSoftInk;
  row.txtQuestName->align = row.txtQuestDescription->align = Text::Align::Left;
  row.imgFill = kit::Bar(root, "progress", "imgFill", At({-8, -50}, {248, 40}));
  row.TxtQuestCompletion = kit::Heading(*row.imgFill->object.Parent(), "TxtQuestCompletion", Fill(6, 2, 6, 2), "", 28);

  row.txtReward = kit::Body(root, "txtReward", At({196, 62}, {136, 32}), "REWARD", 28);
  row.txtReward->color = theme::kSoftInk;
  row.imgCoin = kit::Picture(root, "imgCoin", At({158, 28}, {42, 42}), kit::Icon("coin")).object;
  row.txtCoinAmount = kit::Heading(root, "txtCoinAmount", At({222, 28}, {80, 40}), "", 34, theme::kCoins);

  row.btnClaimActive = AddClaimButton(root, "btnClaimActive", kAction);
  kit::Pulse(row.btnClaimActive->object);
  row.btnClaimInactive = AddClaimButton(root, "btnClaimInactive", kAction);
  row.btnClaimInactive->isInteractable = false;
  // The guide covers the claim that is not due yet.
  row.btnGuide = kit::PushButton(root, "btnGuide", kAction, {.label = "GO"});
  row.btnMax = AddRect(root, "btnMax", At({196, 4}, {120, 120}));
  kit::Picture(*row.btnMax, "trophy", At({0, 12}, {92, 92}), kit::Icon("trophy"));
  kit::Badge(*row.btnMax, "badge", At({0, -42}, {96, 38}), "MAX", theme::kCoins);
  row.btnWatchAdEnabled = kit::Icon("advert");
  row.btnWatchAdDisabled = Resources::LoadSprite("Images/Button/watch-ad-disabled");
}

}  // namespace

Template PanelQuestTemplate() {
  return kit::ScreenTemplate(
      "PanelQuest",
      [](Object& root) {
        // The punch comes while the kit's spring has all but settled.
        Object& board = kit::Dialog(root, "QUESTS", {604, 1006}, theme::kCoral, 1 + PanelQuest::kEntrancePunch);
        board.name = "questBg";
        board.SetLocalPosition({0, -16, 0});
        // A low screen shows fewer rows of the list rather than smaller ones, and leaves room for the punch.
        if (kit::IsWide()) board.Require<Rect>().SetPlace({Anchor::Bottom, Anchor::Top, {0, -12}, {604, -170}});

        auto& panel = root.Add<PanelQuest>();
        panel.questBg = board;
        panel.txtTotalCoins =
            kit::Pill(board, "balance", "txtTotalCoins", At(Anchor::Top, {0, -78}, {200, 46}), kit::Icon("coin"));
        panel.imgTotalCoins = board.Find("balance")->Find("icon");
        panel.myScoller = AddRecyclingList(board, "myScoller", Fill(10, 112, 10, 22));
        panel.myScoller->spacing = 8;
        panel.myScoller->padding = 4;
        panel.questItemPrefabs = {"QuestItem", BuildRow};
        panel.btnCross = kit::CloseButton(board, "btnCross", At(Anchor::TopRight, {-28, -14}, {72, 76}));
      },
      kit::kArrangedForWide);
}
