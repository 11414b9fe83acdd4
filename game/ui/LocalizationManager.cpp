/*
 * Writes the interface's fixed words in Russian or English. One table pairs each label of the
 * manager with its two texts, and both Reflect and Write walk it, so a label's registration and
 * its wording can't drift apart. SetLanguage records the choice in Lang and passes through SetRU
 * or SetEN to Write, which fills the table's labels and then tells each LocalizedText found in the
 * scene to show the same language. Lang is also read elsewhere, by the consent text and by
 * LocalizedText objects when they are created.
 */
#include "game/ui/LocalizationManager.h"

#include "engine/core/Engine.h"
#include "game/ui/LocalizedText.h"
#include "engine/reflect/Reflect.h"

namespace {

using L = LocalizationManager;

// One row of the table. A new fixed label needs a LabelRef member in the class and a row here;
// registration and writing then follow without further code. The texts are constants: the
// calendar's "40 crystalls" to "100 crystalls" match DailyRewardManager's defaults of 40 plus 10 a
// day, and must be edited by hand if those numbers change.
struct FixedText {
    const char* name;
    // A pointer to a member, not to a label: it says which field to use and is joined to an object
    // only in Write. nextTutorial is a vector, so its type doesn't fit here. Null therefore stands
    // for that one array, and a second row with null would write over the same buttons.
    L::LabelRef L::*label;  // null for the `nextTutorial` array
    const char* en;
    const char* ru;
};

// In the order SetRU and SetEN write them.
const FixedText kTexts[] = {
    {"stage1", &L::stage1,
     "Welcome to the Veldrake. An ancient god had chosen you to take the city, hanging on a brink of death, under your command. Do "
     "you need some playing tips to keep you on track?",
     "Добро пожаловать в Veldrake. Древнее божество выбрало тебя, чтобы ты взял под свое управление город, что висит на волоске от "
     "смерти. Тебе нужны подсказки в игре, чтобы не потеряться?"},
    {"stage2", &L::stage2,
     "Excellent. Start with getting familiar with our menu. Choose what you need or cut to the game by tapping “Start”.",
     "Отлично. Для начала познакомься с нашим меню. Выбери то, что тебе нужно, или сразу переходи к игре, нажав «Старт»."},
    {"stage3", &L::stage3,
     "Difficulty level determines power of monsters and other threats. But also an amount of resources you will be collecting. Try "
     "normal to begin with.",
     "Уровень сложности определяет силу монстров и других угроз, а также количество ресурсов, которые ты соберёшь. Для начала "
     "попробуй нормальный."},
    {"stage4", &L::stage4,
     "The city is constantly swinging and the heavier it becomes, the faster it swings. To keep it balanced tap the side of the "
     "platform to lift it up.",
     "Город постоянно раскачивается, и чем тяжелее он становится, тем быстрее качается. Чтобы удержать равновесие, нажимай сбоку "
     "от платформы и приподнимай её."},
    {"stage5", &L::stage5,
     "Defensive towers attack all the monsters nearby, but you can order them to focus on a specific one by taping it.",
     "Оборонительные башни атакуют всех монстров поблизости, но ты можешь приказать им сосредоточиться на одном из них, нажав на "
     "него."},
    {"stage6", &L::stage6,
     "The city must accumulate faith to upgrade. To get more faith you have to build more houses and some other things. Open the "
     "menu to see how you can strengthen your people’s religion.",
     "Чтобы развиваться, город должен копить веру. Чтобы веры было больше, нужно строить больше домов и кое-что ещё. Открой меню и "
     "посмотри, как укрепить веру твоего народа."},
    {"stage7", &L::stage7,
     "A specialization can be chosen on every stage to improve some characteristics a little bit. If the city dies all "
     "specializations will be lost.",
     "На каждом этапе можно выбрать специализацию, чтобы немного улучшить некоторые характеристики. Если город погибнет, все "
     "специализации будут потеряны."},
    {"stage8", &L::stage8, "Here is a merchant’s zeppelin. Talk to the merchant, he might have a present for you.",
     "А вот и дирижабль торговца. Поговори с торговцем, возможно, у него есть для тебя подарок."},
    {"stage9", &L::stage9,
     "When the night comes the city should fall asleep. An ancient god is keeping those who sleep safe and sound until the day "
     "comes. But if you decide to stay awake you will gather a lot more faith. And you still can quit any moment.",
     "Когда наступает ночь, город должен уснуть. Древнее божество хранит спящих целыми и невредимыми до наступления дня. Но если "
     "ты решишь не спать, то соберёшь гораздо больше веры. И уйти всё равно можно в любой момент."},
    {"stage10", &L::stage10,
     "Night fell and the god protects citizens from all harm. It will strengthen their faith while you can rest. You can continue "
     "the game at any moment.",
     "Наступила ночь, и божество защищает жителей от любых бед. Оно укрепит их веру, пока ты отдыхаешь. Продолжить игру можно в "
     "любой момент."},
    {"stage11", &L::stage11,
     "For the city to become stronger it must grow. You can spend faith to reinforce and expand it. By upgrading the city enough you "
     "can move to the next era. Crystals can be spend to get some powerful skills that give an advantage in battle.",
     "Чтобы город стал сильнее, он должен расти. Трать веру, чтобы укреплять и расширять его. Улучшив город достаточно, ты сможешь "
     "перейти в следующую эру. За кристаллы можно получить мощные умения, которые дают преимущество в бою."},
    {"stage12", &L::stage12, "Skills can influence the city or the enemies. Use the skill you just bought to find out what it does",
     "Умения действуют на город или на врагов. Примени только что купленное умение и узнай, что оно делает"},
    {"stage13", &L::stage13, "Excellent! The city is ready to move to the next era. Do it now!",
     "Отлично! Город готов перейти в следующую эру. Сделай это сейчас!"},
    {"stage14", &L::stage14,
     "At the shop you can purchase cosmetic items, skins and so on. Open the “Specials” section to get a welcoming gift",
     "В магазине можно купить предметы оформления, облики и многое другое. Открой раздел акций, чтобы получить приветственный "
     "подарок"},
    {"stage15", &L::stage15, "Good, now you have a new visuals for your city. Let’s change it.",
     "Хорошо, теперь у тебя есть новый облик для города. Давай сменим его."},
    {"startBtnTutorial", &L::startBtnTutorial, "Yes!", "Да!"},
    {"no", &L::no, "No.", "Нет!"},
    {"nextTutorial", nullptr, "Next", "Вперёд."},
    {"startBtn", &L::startBtn, "Continue", "Продолжить"},
    {"changeAge", &L::changeAge, "Change era", "Сменить эру"},
    {"chooseSpec", &L::chooseSpec, "Choose expertise", "Выберите специализацию"},
    {"stages", &L::stages, "Stages", "Этапы"},
    {"highscore", &L::highscore, "Record", "Рекорд"},
    {"faithCollect", &L::faithCollect, "Faith collected", "Собрано веры"},
    {"bonusFaith", &L::bonusFaith, "Bonus faith", "Бонусная вера"},
    {"diff1", &L::diff1, "Record: ", "Рекорд: "},
    {"diff2", &L::diff2, "Record: ", "Рекорд: "},
    {"diff3", &L::diff3, "Record: ", "Рекорд: "},
    {"normDiff", &L::normDiff, "Normal", "Нормально"},
    {"hardDiff", &L::hardDiff, "Hard", "Сложно"},
    {"nightmareDiff", &L::nightmareDiff, "Nighmare", "Кошмар"},
    {"Volume", &L::Volume, "Volume", "Громкость"},
    {"Music", &L::Music, "Music", "Музыка"},
    {"Sounds", &L::Sounds, "Sounds", "Эффекты"},
    {"HowWould", &L::HowWould, "How would your City look like?", "Как будет выглядеть твой город?"},
    {"GrabBonus", &L::GrabBonus, "Grab Bonus", "Забрать."},
    {"NoThanks", &L::NoThanks, "No, Thanks!", "Нет, спасибо!"},
    {"TakeReward", &L::TakeReward, "Take your reward", "Забрать награду"},
    {"Day1", &L::Day1, "Day 1", "День 1"},
    {"Day2", &L::Day2, "Day 2", "День 2"},
    {"Day3", &L::Day3, "Day 3", "День 3"},
    {"Day4", &L::Day4, "Day 4", "День 4"},
    {"Day5", &L::Day5, "Day 5", "День 5"},
    {"Day6", &L::Day6, "Day 6", "День 6"},
    {"Day7", &L::Day7, "Day 7", "День 7"},
    {"Day1reward", &L::Day1reward, "40 crystalls", "40 кристаллов"},
    {"Day2reward", &L::Day2reward, "50 crystalls", "50 кристаллов"},
    {"Day3reward", &L::Day3reward, "60 crystalls", "60 кристаллов"},
    {"Day4reward", &L::Day4reward, "70 crystalls", "70 кристаллов"},
    {"Day5reward", &L::Day5reward, "80 crystalls", "80 кристаллов"},
    {"Day6reward", &L::Day6reward, "90 crystalls", "90 кристаллов"},
    {"Day7reward", &L::Day7reward, "100 crystalls", "100 кристаллов"},
};

}  // namespace

void LocalizationManager::Reflect(engine::reflect::Builder<LocalizationManager>& b) {
    b.field("Lang", &L::Lang);
    // Each label is registered under its row's name, so renaming a row changes the name reflection
    // knows the label by, while the C++ member stays as it is.
    for (const FixedText& t : kTexts) {
        if (t.label) b.field(t.name, t.label);
        else b.field(t.name, &L::nextTutorial);
    }
    b.op("SetLanguage", &L::SetLanguage).op("SetRU", &L::SetRU).op("SetEN", &L::SetEN);
}

// The value is stored as given, and any value but 0 means English: SetLanguage(5) leaves Lang at 5
// and writes the English texts. Lang is set before the writing, so code that reads it meanwhile
// already sees the new language.
void LocalizationManager::SetLanguage(int lang) {
    Lang = lang;
    if (lang != 0) SetEN();
    else SetRU();
}

// SetRU and SetEN change the words on screen but leave Lang alone. Use SetLanguage when later
// readers of Lang, such as a LocalizedText being created, must follow the change.
void LocalizationManager::SetRU() { Write(true); }
void LocalizationManager::SetEN() { Write(false); }

// Replaces the whole text of each label. Whatever other code appended, such as a number after
// "Record: ", is gone after a language change and has to be written again.
void LocalizationManager::Write(bool russian) {
    for (const FixedText& t : kTexts) {
        const char* text = russian ? t.ru : t.en;
        // The null row is handled first, because applying a null member pointer to this would be
        // undefined behaviour. For the "nextTutorial" row, every button set in the array gets the
        // same word; empty entries are skipped.
        if (!t.label) {
            for (auto& next : nextTutorial)
                if (next) next->text = text;
        } else if (auto& label = this->*t.label) {
            // Reached only when the reference is set, so a panel without one of these labels is
            // passed over and the remaining rows are still written.
            label->text = text;
        }
    }
    // The interface's other fixed words (titles, captions) follow the same language.
    std::vector<LocalizedText*> others;
    // Searched for at each change instead of kept in a list, so texts created since the last
    // change are included and no stale pointers are held.
    engine::Current().scene.FindAll(others, true);
    // Turns the flag back into the numbering of Lang: Write(true) calls Show(0) for Russian,
    // Write(false) calls Show(1) for English.
    for (auto* o : others) o->Show(russian ? 0 : 1);
}
