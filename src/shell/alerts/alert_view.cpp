/*
 * Shows a message panel and reports which of its buttons was pressed. AlertViewTemplate builds the
 * panel, InitilizeAlertView fills in the texts, and each AddButtonWithTitle makes a numbered
 * button and lays the whole row out anew. A press goes from ButtonAlertView to the shared
 * AlertViewManager with its number, and then the panel is destroyed.
 */
#include "shell/alerts/alert_view.h"

#include "shell/alerts/alert_view_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void AlertView::Start() {
  btnExitAlertView->OnClick(*this, [this] {
    PlayTapSound();
    btnExitAlertViewCallBack();
  });
}

void AlertView::InitilizeAlertView(std::string texTitle, std::string description) {
  txtTitle->text = std::move(texTitle);
  txtDescription->text = std::move(description);
}

void AlertView::AddButtonWithTitle(std::string buttonTitle) {
  constexpr float kPitch = 236;
  Object& button = Instantiate(btnPrefabs, btnContainer.Get());
  // Copied here first, because the title is moved into the label below.
  button.name = buttonTitle;
  button.Require<ButtonAlertView>().index = btnIndex++;
  button.GetInChildren<Text>()->text = std::move(buttonTitle);

  const int count = btnContainer->ChildCount();
  if (count == 1) button.Require<KitButton>().color = theme::kGo;
  // One or two buttons keep their size, three shrink to 2/3 and four to 1/2. The centres of three
  // lie at -236, 0 and 236 before scaling, so the row stays centred and about as wide as two.
  btnContainer->SetLocalScale(std::min(1.0f, 2.0f / count));
  for (int i = 0; i < count; ++i) btnContainer->Child(i).SetLocalPosition({kPitch * (i - (count - 1) / 2.0f), 0, 0});
}

void ButtonAlertView::Start() { object.Require<Button>().OnClick(*this, &ButtonAlertView::ShowCallBack); }

void ButtonAlertView::ShowCallBack() {
  PlayTapSound();
  // The listeners hear of the press while the panel still stands; it closes after they return.
  AlertViewManager::sharedManager()->AlertViewCallBack(index);
  object.GetInParent<AlertView>()->DestroyPanel();
}

Template AlertViewTemplate() {
  return kit::ScreenTemplate(
      "AlertView",
      [](Object& root) {
        Object& panel = kit::Dialog(root, "", {560, 390});
        kit::Picture(panel, "mark", At(Anchor::Left, {96, 28}, {104, 104}), kit::Icon("info"));

        auto& view = root.Add<AlertView>();
        view.txtTitle = panel.GetInChildren<Text>();
        view.txtDescription = kit::Body(panel, "txtDescription", Fill(164, 70, 36, 130), "", 32);
        view.btnContainer = AddRect(panel, "btnContainer", Across(0, 80, 88));
        view.btnExitAlertView = kit::CloseButton(panel, "btnExitAlertView");
        view.btnPrefabs = {"ButtonAlertView", [](Object& button) {
                             kit::MakePushButton(button, At({}, {220, 88}), {.label = " "});
                             button.Add<ButtonAlertView>();
                           }};
      },
      kit::kArrangedForWide);
}
