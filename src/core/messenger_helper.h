#pragma once

#include "platform/scene/component.h"

// Lives in the first scene and survives loads; when it is disabled (at exit) it empties the message hub of
// every listener not marked permanent.
class MessengerHelper : public platform::Component {
protected:
    void Awake() override;
    void OnDisable() override;
};
