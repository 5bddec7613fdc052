#pragma once

#include <sigc++/sigc++.h>

#include <string>
#include <vector>

struct AlertRequest {
  int tag = 0;
  std::string title;
  std::string message;
  /// Numbered from 1.
  std::vector<std::string> buttons;
};

/// Everything that the data model asks of the screens. The application connects each signal once, at launch; they are
/// raised whether or not the screen in question exists.
struct DataHooks {
  static DataHooks& Instance();

  /// Refresh the top score bar.
  sigc::signal<void()> scoreBarChanged;
  /// A balance was credited or debited: refresh the upgrade screen's counters. Follows scoreBarChanged, and is raised
  /// also when the caller asked for no refresh.
  sigc::signal<void()> walletChanged;
  /// Show an alert. The alert manager's callback belongs connected to ResourcesData::AlertViewCallBack.
  sigc::signal<void(const AlertRequest&)> alertRequested;
  /// ProductData::BuyProductFinal could not pay: open the not-enough-resources offer, panel 107.
  sigc::signal<void()> purchaseFellShort;
  /// ProductData::BuyProductFinal stored a creature: close the detail panel. If the upgrade screen exists, also play
  /// the purchase sound, show that screen at ProductData::GetSelectedProductIndex(), set the model holder active for a
  /// free creature and inactive otherwise, refresh the start screen's score bar and close the creature shop.
  sigc::signal<void(bool isFreeProduct)> productBought;
};
