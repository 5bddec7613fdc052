/*
 * Ties together the machine's files, clock and outside services, and drives them once a frame.
 * Device itself holds the folder's lock, the file writer and the preferences that are saved
 * through it. The services sit in Outside and share one mailbox, whose answers go out in Tick.
 * Where the options give a clock, language or network state, that is used in place of the
 * system's.
 */
#include "platform/device.h"

#include <chrono>

#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/desktop.h"
#include "platform/device_info.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/remote_config.h"
#include "platform/system_state.h"
#include "platform/vibrator.h"

namespace platform {

// Members are built in the order of their declaration, and the order matters: `settings` supplies
// values to the config and the adverts, and the mailbox must outlive the services that hold a
// reference to it.
struct Device::Outside {
  Outside(const DeviceOptions& options, FileWriter& writer)
      : settings(options.dataFolder),
        http(mailbox, options.isOnline == false),
        config(settings.Get("remoteConfigUrl"), options.dataFolder / "remote_config.json", http, mailbox, writer),
        analytics(options.dataFolder, mailbox),
        adverts(settings.Get("advertNetwork"), mailbox),
        notifications(options.dataFolder / "notifications.json", writer),
        vibrator(mailbox) {}

  Settings settings;
  Mailbox mailbox;
  HttpClient http;
  RemoteConfig config;
  platform::Analytics analytics;
  AdMediation adverts;
  platform::Notifications notifications;
  platform::Vibrator vibrator;
  /// Read on first use.
  std::optional<DeviceInfo> info;
};

// The lock is taken before the members that use the folder, so a second copy throws before it
// touches the save. It is released after they are gone.
Device::Device(DeviceOptions given)
    : options(std::move(given)),
      lock(options.dataFolder),
      restorations(options.dataFolder),
      preferences(options.dataFolder / "preferences.json", writer, restorations, options.fits),
      outside(std::make_unique<Outside>(options, writer)) {}

Device::~Device() {
  // An exception that left a destructor would end the program, so a failed last write is logged.
  try {
    FlushFiles();
  } catch (const std::exception& error) {
    WriteLog(Severity::Error, error.what());
  }
}

void Device::FlushFiles() {
  // Hands over the waiting changes, which Finish would miss if it came first.
  preferences.Flush();
  writer.Finish();
}

double Device::Now() const {
  if (options.now) return *options.now;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Device::Language() const { return options.language ? *options.language : SystemLanguage(); }

bool Device::IsOnline() const { return options.isOnline ? *options.isOnline : HasNetwork(); }

DeviceInfo& Device::Info() {
  if (!outside->info) outside->info = DeviceInfo::Read(options.dataFolder);
  return *outside->info;
}

std::string Device::Setting(std::string_view key) const { return outside->settings.Get(key); }

HttpClient& Device::Http() { return outside->http; }
RemoteConfig& Device::Config() { return outside->config; }
Analytics& Device::Analytics() { return outside->analytics; }
AdMediation& Device::Adverts() { return outside->adverts; }
Notifications& Device::Notifications() { return outside->notifications; }
Vibrator& Device::Vibrator() { return outside->vibrator; }

void Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    WriteLog(Severity::Warning, "not a web address: " + url);
    return;
  }
  openedLinks.push_back(url);
  desktop::OpenLink(url);
}

void Device::KeepScreenAwake(bool isKept) { desktop::AllowScreenSaver(!isKept); }

void Device::Tick(double seconds) {
  // Moves ahead of the notifications, which go by Now: from 1000, a tick of 0.5 has them see
  // 1000.5.
  if (options.now) *options.now += seconds;
  preferences.Flush();
  writer.ThrowFailure();
  outside->notifications.Tick(Now());
  // Runs last, so preferences changed by these callbacks wait for the next flush.
  outside->mailbox.Deliver(seconds);
}

}  // namespace platform
