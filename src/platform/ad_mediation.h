#pragma once

#include <sigc++/sigc++.h>

#include <array>
#include <optional>
#include <set>
#include <string>

#include "platform/mailbox.h"

namespace platform {

/// The advert mediation. The network "local" fills every load with a packaged clip, for which the game supplies a view;
/// any other never fills. Events come through the mailbox, never inside a call.
class AdMediation {
 public:
  enum class Format { Rewarded, Interstitial };
  /// An interstitial has no reward, so the first two are alike for it.
  enum class Ending { Reward, Skip, Fail };

  /// A load ends in one of the first two. A show raises `displayFailed`, or else `displayed` and `revenuePaid`, perhaps
  /// `clicked` and `rewardReceived`, and `hidden`.
  struct Events {
    sigc::signal<void()> loaded;
    sigc::signal<void()> loadFailed;
    sigc::signal<void()> displayFailed;
    sigc::signal<void()> displayed;
    sigc::signal<void()> revenuePaid;
    sigc::signal<void()> clicked;
    sigc::signal<void()> rewardReceived;
    sigc::signal<void()> hidden;
  };

  AdMediation(std::string_view network, Mailbox& mailbox) : isLocal(network == "local"), mailbox(mailbox) {}

  sigc::signal<void()> initialized;
  Events& EventsOf(Format format) { return events[static_cast<size_t>(format)]; }

  /// Nothing fills before this, or with an empty key.
  void Initialize(std::string_view sdkKey);
  void Load(Format format, const std::string& unit);
  /// Loaded, and no other advert is open.
  bool IsReady(Format format, const std::string& unit) const;
  void Show(Format format, const std::string& unit);

  /// At the bottom centre, and hidden until shown.
  void CreateBanner(const std::string& unit);
  void SetBannerShown(const std::string& unit, bool isShown);

  // For the local network's views.
  bool IsLocal() const { return isLocal; }
  sigc::signal<void(Format)> viewOpened;
  sigc::signal<void()> viewClosed;
  sigc::signal<void(bool isShown)> bannerChanged;
  void Click();
  /// Closes the open advert, if there is one.
  void End(Ending ending);

  /// For tests: the open advert, or else the next one, ends at once and in that way.
  void Script(Ending ending);

 private:
  void Raise(sigc::signal<void()>& event, double afterSeconds = 0);

  const bool isLocal;
  Mailbox& mailbox;
  bool canFill = false;
  std::array<Events, 2> events;
  std::set<std::pair<Format, std::string>> loaded;
  std::optional<Format> open;
  std::optional<Ending> nextEnding;
  std::string bannerUnit;
};

}  // namespace platform
