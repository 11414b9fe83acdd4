#pragma once
// The interface language and its texts.
#include "game/core/Singleton.h"

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static void Reflect(engine::reflect::Builder<LocalizationManager>& b);

    int Lang = 1;

    void SetLanguage(int lang);
    void SetRU();
    void SetEN();
};
