/*
 * Carries its object across scene loads and cleans up the message hub when disabled.
 */
#include "core/messenger_helper.h"

#include "platform/engine.h"

void MessengerHelper::Awake() {
    Scene().DontDestroyOnLoad(Object());
}

void MessengerHelper::OnDisable() {
    platform::Engine::Current().Messenger().Cleanup();
}
