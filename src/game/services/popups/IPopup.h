#pragma once

/// A popup that decides for itself whether it may be offered.
class IPopup {
public:
    virtual bool CanShown() = 0;

protected:
    ~IPopup() = default;
};
