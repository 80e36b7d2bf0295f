#pragma once

#include "engine/Core.h"

namespace KorvelEngine::Scripts::Tools {

/// A component that the rest of the game reaches through `Instance`. The one created last is in charge, and it goes
/// with its scene.
template <class T>
class Singleton : public engine::Component {
public:
    /// The one in charge, else the first active one in the running scenes, else a new one with its defaults. Ask again
    /// each time; do not keep the answer.
    static T& Instance() {
        if (!_instance) _instance = engine::FindFirst<T>();
        if (!_instance) _instance = engine::CreateObject().Add<T>();
        return *_instance;
    }

    /// Whether one is in charge. Unlike `Instance` this neither searches nor creates.
    static bool HasInstance() { return bool(_instance); }

protected:
    void OnCreate() override { _instance = static_cast<T*>(this); }

    static inline engine::Ref<T> _instance;
};

/// A manager that outlives scene loads, together with its parents. The first one stays in charge: a duplicate destroys
/// its own object.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    /// An override calls this first.
    void OnCreate() override {
        if (this->_instance && this->_instance.Id() != this->Id()) {
            this->Object().Destroy();
            return;
        }
        Singleton<T>::OnCreate();
        this->Object().KeepAcrossScenes();
    }
};

}  // namespace KorvelEngine::Scripts::Tools

using KorvelEngine::Scripts::Tools::PersistentSingleton;
using KorvelEngine::Scripts::Tools::Singleton;
