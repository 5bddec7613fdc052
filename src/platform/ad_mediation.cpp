/*
 * Acts as an advert network: a load fills or fails after a short wait, and a show runs from Show
 * to End. `loaded` holds the filled units, of which Show uses one up, and `open` keeps a second
 * advert from starting. Results for the game go through the mailbox, while the views' signals are
 * emitted at once.
 */
#include "platform/ad_mediation.h"

namespace platform {
namespace {

// Long enough, as with a real network, for a near-by remote configuration to have arrived before the banner is decided.
constexpr double kStartSeconds = 1;
constexpr double kLoadSeconds = 0.1;

}  // namespace

// The posted call holds a reference to the signal, so this object must still exist when the
// mailbox delivers.
void AdMediation::Raise(sigc::signal<void()>& event, double afterSeconds) {
  mailbox.Post([&event] { event.emit(); }, afterSeconds);
}

void AdMediation::Initialize(std::string_view sdkKey) {
  canFill = isLocal && !sdkKey.empty();
  Raise(initialized, kStartSeconds);
}

void AdMediation::Load(Format format, const std::string& unit) {
  if (!canFill || unit.empty()) {
    Raise(EventsOf(format).loadFailed, kLoadSeconds);
    return;
  }

  const auto fill = [this, format, unit] {
    // Entered before the signal, so a listener can show the advert straight from its handler.
    loaded.emplace(format, unit);
    EventsOf(format).loaded.emit();
  };
  mailbox.Post(fill, kLoadSeconds);
}

bool AdMediation::IsReady(Format format, const std::string& unit) const {
  return !open && loaded.contains({format, unit});
}

void AdMediation::Show(Format format, const std::string& unit) {
  if (!IsReady(format, unit)) {
    Raise(EventsOf(format).displayFailed);
    return;
  }

  loaded.erase({format, unit});
  open = format;
  // A scripted ending serves a single show. `Fail` skips the display and revenue events, and no
  // view is opened for any scripted ending.
  const std::optional<Ending> ending = std::exchange(nextEnding, std::nullopt);
  if (ending != Ending::Fail) {
    Raise(EventsOf(format).displayed);
    Raise(EventsOf(format).revenuePaid);
  }
  if (ending) {
    End(*ending);
  } else {
    viewOpened.emit(format);
  }
}

void AdMediation::Click() {
  if (open) Raise(EventsOf(*open).clicked);
}

void AdMediation::End(Ending ending) {
  if (!open) return;

  Events& show = EventsOf(*open);
  if (ending == Ending::Reward && open == Format::Rewarded) Raise(show.rewardReceived);
  Raise(ending == Ending::Fail ? show.displayFailed : show.hidden);
  // Cleared before `viewClosed`, so that its listeners already find IsReady free of this advert.
  open.reset();
  viewClosed.emit();
}

void AdMediation::Script(Ending ending) {
  if (open) {
    End(ending);
  } else {
    nextEnding = ending;
  }
}

void AdMediation::CreateBanner(const std::string& unit) {
  if (canFill) bannerUnit = unit;
}

void AdMediation::SetBannerShown(const std::string& unit, bool isShown) {
  if (!unit.empty() && unit == bannerUnit) bannerChanged.emit(isShown);
}

}  // namespace platform
