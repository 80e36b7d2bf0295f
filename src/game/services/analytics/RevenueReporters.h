#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
struct AdInfo;
}

/// Tells the app-analytics service what each advertisement earns.
class FirebaseManager : public PersistentSingleton<FirebaseManager> {
public:
    /// Nothing is reported until the service has found all it needs.
    void Init();
    void TrackAdRevenue(const engine::AdInfo& impression) const;

private:
    bool _firebaseReady = false;
};

/// Tells the social platform what each advertisement earns.
class MetaManager : public PersistentSingleton<MetaManager> {
public:
    void TrackAdRevenue(const engine::AdInfo& impression) const;
};
