/*
 * Stands in for the analytics services by turning calls into log lines, with enumerations spelled
 * from the tables below. What a service would answer, such as `initialized` or the dependency
 * status, goes out through `Post` once the asking call is done. `LocalGameAnalytics` also keeps
 * state: timers that `Run` advances, and a flag that opens the remote configuration to
 * `RemoteValue`.
 */
#include "engine/services/local/LocalAnalytics.h"

#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"

namespace engine {
namespace {

// In the order of their enumerations.
constexpr std::array ProgressionNames{"start", "complete", "fail"};
// An enumerator is the index into its table, so the two must change together; one without a name
// makes `at` throw.
constexpr std::array FlowNames{"source", "sink"};
constexpr std::array AdActionNames{"show", "clicked", "reward", "failed"};
constexpr std::array AdTypeNames{"undefined", "rewarded", "interstitial", "banner"};
constexpr std::array ReasonNames{"undefined", "unclassified", "offline", "no-fill"};

template <class T>
std::string IfGiven(std::string_view name, const std::optional<T>& value) {
    // The leading space belongs to the text, so a missing value leaves no gap in the line: a score
    // of 12 gives " score=12", none gives nothing.
    return value ? fmt::format(" {}={}", name, *value) : "";
}

std::string Spell(std::span<const EventParameter> parameters) {
    std::string text;
    for (const EventParameter& parameter : parameters) {
        // Formats whichever type the variant holds. A parameter "level" of 2.5 is added as "
        // level=2.5".
        std::visit([&](auto value) { text += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    return text;
}

}  // namespace

void LocalGameAnalytics::Initialize() {
    log.Write("analytics: initialise");
    // Leaves out the remote configuration as well as `initialized`; a test can still call
    // `DeliverRemoteConfig` itself.
    if (silentStart) return;
    Post([this] { initialized.Raise(); });
    DeliverRemoteConfig();
}

void LocalGameAnalytics::DeliverRemoteConfig() {
    Post([this] {
        // Set before the event is raised, so that a listener which asks for a value at once gets
        // the delivered one.
        _hasRemoteConfig = true;
        remoteConfigUpdated.Raise();
    });
}

void LocalGameAnalytics::SubscribeToAdRevenue() {
    for (int format = 0; format < int(AdFormat::Count); ++format) {
        // Each format has its own `AdEvents`, so each needs its own listener.
        Services::Advertising().EventsOf(AdFormat(format)).revenuePaid.Join([this](const AdInfo& ad) {
            log.Write("analytics: impression {} revenue={}", NameOf(ad.format), ad.revenue);
        });
    }
}

std::string LocalGameAnalytics::RemoteValue(std::string_view key, std::string_view fallback) const {
    // Until the delivery the settings are not consulted, even if they name the key. Afterwards
    // they are looked up at each call, so a later `Setting::Set` shows in the next answer.
    return _hasRemoteConfig ? Setting{RemoteSection, key, fallback}.Get() : std::string(fallback);
}

void LocalGameAnalytics::SendProgression(Progression status, std::string_view step, std::optional<int> score) {
    log.Write("analytics: progression {} {}{}", ProgressionNames.at(size_t(status)), step, IfGiven("score", score));
}

void LocalGameAnalytics::SendResource(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                                      std::string_view itemId) {
    log.Write("analytics: resource {} {} {} {}/{}", FlowNames.at(size_t(flow)), currency, amount, itemType, itemId);
}

void LocalGameAnalytics::SendDesign(std::string_view name, std::optional<float> value) {
    log.Write("analytics: design {}{}", name, IfGiven("value", value));
}

void LocalGameAnalytics::SendAd(const AdEvent& event) {
    // Turned into its name first, because `IfGiven` prints the value it is handed.
    const auto reason = event.reason ? std::optional(ReasonNames.at(size_t(*event.reason))) : std::nullopt;
    log.Write("analytics: ad {} {} {}{}{} via {}", AdActionNames.at(size_t(event.action)),
              AdTypeNames.at(size_t(event.type)), event.placement, IfGiven("ms", event.milliseconds),
              IfGiven("reason", reason), event.provider);
}

void LocalGameAnalytics::SetTimerPaused(const std::string& key, bool paused) {
    // An unknown key is ignored and no timer is made for it. Pausing keeps the seconds gathered so
    // far.
    if (const auto timer = _timers.find(key); timer != _timers.end()) timer->second.paused = paused;
}

int64_t LocalGameAnalytics::StopTimer(const std::string& key) {
    // Takes the timer out of the map, so stopping it a second time gives 0. A timer at 1.2346
    // seconds gives 1235.
    const auto timer = _timers.extract(key);
    return timer ? std::llround(timer.mapped().seconds * 1000) : 0;
}

void LocalGameAnalytics::Run(Stage stage) {
    // Timers grow by whole frames, so one that is started and stopped between two runs reads 0.
    for (auto& [key, timer] : _timers) {
        if (!timer.paused) timer.seconds += Time::UnscaledDelta();
    }
    LocalService::Run(stage);
}

void LocalAttribution::Start(const Config& config) {
    log.Write("attribution: start production={} quiet={} background={}", config.production, config.suppressLog,
              config.sendInBackground);
}

void LocalAttribution::TrackEvent(const std::string& token) {
    log.Write("attribution: event");
    trackedTokens.Add(token);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    log.Write("attribution: revenue {} {} source={} network={} unit={} placement={}", revenue.revenue, revenue.currency,
              revenue.source, revenue.network, revenue.unit, revenue.placement);
}

void LocalAppAnalytics::CheckDependencies(Callback<std::string_view> onStatus) {
    log.Write("app: check dependencies");
    // `status` is read when the posted call runs, so a test may still change it after the check
    // was asked for. The callback is captured by copy, since it outlives this function.
    Post([this, onStatus] { onStatus(status); });
}

void LocalAppAnalytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    log.Write("app: {}{}", name, Spell(parameters));
}

void LocalSocialEvents::LogEvent(std::string_view name, float valueToSum, std::span<const EventParameter> parameters) {
    // The sum is written even when it is 0. `Spell` brings its own spaces, so the parameters
    // follow directly.
    log.Write("social: {} sum={}{}", name, valueToSum, Spell(parameters));
}

}  // namespace engine
