#pragma once

#include "core/singleton.h"

#include <string>

// The cross-promotion icon of the menu bar, switched on by the publisher's "dev_ctrl" parameter when the SDK
// offers cross-promotion.
class DevAdController : public Singleton<DevAdController> {
public:
    static constexpr int iconCount = 21;

    void Awake() override;

    // Whether the menu bar shows the icon.
    bool showIcon() const { return showIcon_; }
    // Reads the switch again.
    void UpdateData();
    // One of the icons "Tip-Button-01" to "Tip-Button-21", at random.
    std::string GetIconName() const;
    void DevAdClick();

private:
    bool showIcon_ = false;
};
