#pragma once

#include "engine/Core.h"

/// Escape on a desktop, and the back key of a phone, close the popup in front as its own way out would. A popup without
/// a way out stays, and so does the screen under the popups.
class BackKey : public engine::Component {
public:
    /// What each popup's way out is named.
    static constexpr std::string_view WayOut = "Close";

private:
    void OnFrame() override;
    void OnLateFrame() override;

    bool _typing = false;  ///< A field took letters in the last frame, and the key has ended its edit instead.
};
