#pragma once
// A label's fixed text in both languages, written again whenever the language is set.
#include <string>

#include "engine/ui/Ui.h"

class LocalizedText : public engine::Behaviour<LocalizedText> {
public:
    static void Reflect(engine::reflect::Builder<LocalizedText>& b);

    std::string en;
    std::string ru;

    // Writes the text of `lang` (0 Russian, any other value English) into the label beside it.
    void Show(int lang);
    // Writes the text of the current language.
    void Refresh();
    // Creation hook: the label starts in the current language.
    void Awake() override { Refresh(); }
};
