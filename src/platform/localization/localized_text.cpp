/*
 * Copies a key's text from the localization table into a Label, and compares revision numbers so
 * that the text is looked up again only after a change.
 */
#include "platform/localization/localized_text.h"

#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace platform {

void LocalizedText::SetKey(const std::string& key) {
    key_ = key;
    // Table revisions start at 0 and go up, so -1 matches none and LateUpdate retries if Apply
    // returns early.
    revision_ = -1;
    Apply();
}

void LocalizedText::Awake() {
    Apply();
}

void LocalizedText::LateUpdate() {
    if (Engine::Current().GetLocalization().Revision() != revision_) {
        Apply();
    }
}

void LocalizedText::Apply() {
    if (label_ == nullptr) {
        label_ = Object()->GetComponent<Label>();
    }
    if (label_ == nullptr || key_.empty() || !Engine::Exists()) {
        return;
    }
    const Localization& table = Engine::Current().GetLocalization();
    revision_ = table.Revision();
    label_->SetText(table.TextOf(key_));
}

} // namespace platform
