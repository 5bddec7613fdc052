/*
 * Makes alert panels from a template under its own object and passes each press on to the
 * listeners of callBack. Raise does the whole job: it stores the tag, creates the panel, fills in
 * the texts and adds the buttons in the order given, which decides their numbers.
 */
#include "shell/alerts/alert_view_manager.h"

#include "shell/alerts/alert_view.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

void AlertViewManager::OnCreate() {
  init();
  // A second manager removes its own object and leaves the first in place.
  if (Instance.Get() != this) object.Destroy();
}

bool AlertViewManager::init() {
  if (!Instance) Instance = this;
  return true;
}

Object& AlertViewManager::CreatePanelAlertView(int alertTag) {
  tag = alertTag;
  return Instantiate(panelAlertView, &object);
}

void AlertViewManager::Raise(int alertTag, std::string title, std::string message,
                             const std::vector<std::string>& buttons) {
  auto& view = CreatePanelAlertView(alertTag).Require<AlertView>();
  view.InitilizeAlertView(std::move(title), std::move(message));
  for (const std::string& button : buttons) view.AddButtonWithTitle(button);
}

void AlertViewManager::AlertViewCallBack(int index) {
  buttonClickIndex = index;
  callBack(tag, index);
}

AlertViewManager& AddAlertViewManager() {
  auto& manager = AddCanvas(nullptr, "AlertViewManager", CanvasOrder::Alerts).object.Add<AlertViewManager>();
  manager.panelAlertView = AlertViewTemplate();
  return manager;
}
