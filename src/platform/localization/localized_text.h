#pragma once

#include "platform/scene/component.h"

#include <string>

namespace platform {

class Label;

// Keeps the label on its object showing the current language's text for a key: set when it wakes and
// again whenever the language or the table changes.
class LocalizedText : public Component {
public:
    // Shows the text of key now and from then on.
    void SetKey(const std::string& key);
    const std::string& Key() const { return key_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();

    std::string key_;
    Label* label_ = nullptr;
    int revision_ = -1;
};

} // namespace platform
