#include "game/ui/LocalizedText.h"

#include "engine/core/Object.h"
#include "game/ui/LocalizationManager.h"
#include "engine/reflect/Reflect.h"

void LocalizedText::Reflect(engine::reflect::Builder<LocalizedText>& b) {
    b.field("en", &LocalizedText::en).field("ru", &LocalizedText::ru).op("Show", &LocalizedText::Show);
}

void LocalizedText::Show(int lang) {
    if (auto* label = object().GetComponent<engine::Label>()) label->text = lang == 0 ? ru : en;
}

void LocalizedText::Refresh() {
    // Only an existing manager is asked: a text made before the managers keeps its words until the next SetLanguage.
    Show(LocalizationManager::Exists() ? LocalizationManager::Instance()->Lang : 1);
}
