/*
 * Declares the consent singleton: a label, a link and the question's text in two languages, of
 * which InitGDPC shows one.
 */
#pragma once
// The one-time data-consent question.
#include <string>

#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"

class GDPC : public Singleton<GDPC> {
public:
    static void Reflect(engine::reflect::Builder<GDPC>& b);

    engine::Ref<engine::Label> textGDPC;
    std::string urlGDPC;  // the privacy policy
    std::string GDPCRU;
    std::string GDPCEN;

    void InitGDPC();
    void OpenLink();
    void Yes();
    void No();

private:
    // The shared end of Yes and No.
    void Answer(bool accepted);
};
