/*
 * Supplies the words, colours and timing of the story scenes and of the location-1 dialogue; it
 * draws nothing and keeps no state of its own. The caller passes in its clock and gets back the
 * row whose time band holds that value, or null. The two kinds of table run in opposite
 * directions: a scene clock counts up and a row gives the time at which it ends, while the
 * dialogue clock counts down and a row gives the lower value at which it ends. Both lookups take
 * the first row that fits, so the order of the rows is part of the timing.
 */
#include "story/script.h"

namespace {

// Each colour macro expands to three bare initialisers, red, green and blue. A scene row names two
// colours, the first for the English text and the second for the Russian, which is how the heroine
// can be orange in one language and pink in the other in scene 6. The three numbers before them
// are the end of the row's band, the start of its fade and the length of the fade.
#define BLUE 0.4f, 0.4f, 0.8f
#define ORANGE 0.8f, 0.4f, 0.1f
#define PALE_BLUE 0.6f, 0.6f, 1.0f
#define SKY 0.2f, 0.6f, 1.0f
#define CYAN 0.2f, 0.8f, 0.8f
#define WHITE 1.0f, 1.0f, 1.0f
#define PINK 1.0f, 0.5f, 0.8f

// The awakening.
const SceneLine scene1[] = {
    {180, 120, 30, BLUE, BLUE, "hey...",
     "эй..."},
    {360, 300, 30, BLUE, BLUE, "wake up, vuzude!",
     "эвелин, очнись!"},
};

// An epigraph.
const SceneLine scene2[] = {
    {600, 120, 30, ORANGE, ORANGE, "it's just incredible how badly the rules can be damaged, as soon as everything is too strict.",
     "просто невероятно, как сильно могут повредить правила, едва только наведешь во всем слишком строгий порядок."},
    {780, 300, 30, ORANGE, ORANGE, "(c) author unknown",
     "(c) автор неизвестен"},
};

// The knighting. The fourth line alone fades over 480 frames: half strength
// when it comes up, full at 1200.
const SceneLine scene3[] = {
    {480, 120, 30, PALE_BLUE, PALE_BLUE, "kneel, zedera. today you become part of our order.",
     "преклони колени, эвелин. сегодня ты станешь частью нашего ордена."},
    {840, 480, 30, ORANGE, ORANGE, "our honor is above all. we keep the peace of the kingdom. do you agree to dedicate your life to this?",
     "наша честь - превыше всего. мы храним покой королевства. ты согласна посвятить жизнь этому делу?"},
    {960, 600, 30, PALE_BLUE, PALE_BLUE, "agree",
     "согласна"},
    {1320, 720, 480, ORANGE, ORANGE, "if necessary, do you agree to die for your king and his heirs?",
     "согласна умереть ради своего короля и его наследника, если потребуется?"},
    {1440, 1080, 30, PALE_BLUE, PALE_BLUE, "agree",
     "согласна."},
    {1800, 1440, 30, ORANGE, ORANGE, "rise. now you are a royal knight, rizero the lightbringer!",
     "поднимись. теперь ты королевский рыцарь, эвелин светоносная! "},
};

// The kidnapping.
const SceneLine scene4[] = {
    {360, 120, 30, SKY, SKY, "prince voviru has been kidnapped!",
     "принца похитили!"},
    {660, 480, 30, ORANGE, ORANGE, "what?! i am going in search of his highness at once!",
     "что?! я немедленно отправляюсь на поиски его высочества!"},
    {1080, 840, 30, SKY, SKY, "vuzude, wait! if you go now then who will control the knights during the siege of the castle?",
     "стой! если ты отправишься сейчас, то кто тогда будет управлять орденом рыцарей во время осады замка?"},
    {1440, 1200, 30, ORANGE, ORANGE, "let zovuv manage the defense. without voviru the war is lost!",
     "этим займется гаред. без принца война будет проиграна."},
    {1920, 1440, 30, SKY, SKY, "but now you're needed here! you're the commander of the knights, you must stay here!",
     "но сейчас ты нужна здесь! ты глава рыцарей, это твоя обязанность!"},
    {2160, 1920, 30, ORANGE, ORANGE, "if so, then i'm not the commander",
     "тогда я больше не глава..."},
};

// An epigraph.
const SceneLine scene5[] = {
    {480, 120, 30, ORANGE, ORANGE, "for others, we create rules, for ourselves - exceptions.",
     "для других мы создаем правила, для себя - исключения."},
    {660, 300, 30, ORANGE, ORANGE, "(c) a saying",
     "(c) поговорка"},
};

// The rain and the wanderer. Only the first line fades in; the rest appear
// at full strength. The heroine's wondering about the prince gets the first
// half of the band before the horse stops, so it is read.
const SceneLine scene6[] = {
    {240, 120, 30, WHITE, WHITE, "(sounds of rain)",
     "(звук дождя)"},
    {390, 120, 30, ORANGE, PINK, "where are you, voviru?.. they cannot have gone far...",
     "где же принц? они не могли далеко уйти."},
    {540, 120, 30, WHITE, WHITE, "(zedera's horse stopped)",
     "(конь эвелин остановился)"},
    {900, 120, 30, CYAN, CYAN, "sooo... you are vuzude? the best knight of the kingdom? really?",
     "ты и есть эвелин? лучший рыцарь королевства? правда?"},
    {1140, 120, 30, ORANGE, PINK, "i don't have to answer to you, scum!",
     "я не обязана отвечать тебе, мразь! "},
    {1440, 120, 30, CYAN, CYAN, "well, even soooo... in any case, i'll have to seal you.",
     "ну даже если так... в любом случае, мне придется запечатать тебя. "},
    {1620, 120, 30, WHITE, WHITE, "(vuzude feels numb)",
     "(эвелин чувствует оцепенение)"},
    {1920, 120, 30, ORANGE, PINK, "what have you done to me?! why did you kidnap the prince!?",
     "что ты со мной сделал?! зачем ты похитил принца!?"},
    {2280, 120, 30, CYAN, CYAN, "i serve what you cannot understand. goodbye, evie",
     "извини, девочка, я служу таким силам, которые ты понять не в состоянии. прощай, эви."},
    {2580, 120, 30, WHITE, WHITE, "(with a smile on his face the wanderer leaves vuzude)",
     "(с улыбкой на лице странник покидает эвелин)"},
    {2940, 120, 30, WHITE, WHITE, "(vuzude's eyes go dark, she feels absolute darkness, where every breath is hard)",
     "(у эвелин темнеет в глазах, она чувствует абсолютную тьму, где каждый вдох дается с трудом)"},
    {3240, 120, 30, ORANGE, ORANGE, "it looks like the end... sorry, my dear prince,  sorry friends, but i failed... i let everyone down...",
     "похоже, это конец... извини, мой дорогой принц, извините друзья, но я не справилась. я всех подвела."},
};

// An epigraph.
const SceneLine scene7[] = {
    {480, 120, 30, PINK, PINK, "the golden rule - is that there are no golden rules.",
     "золотое правило заключается в том, что никаких золотых правил не существует."},
    {720, 300, 30, PINK, PINK, "(c) george bernard shaw",
     "(c) джордж бернард шоу"},
};

#undef BLUE
#undef ORANGE
#undef PALE_BLUE
#undef SKY
#undef CYAN
#undef WHITE
#undef PINK

// Expands to two initialisers, the table and its row count, so rows can be added without touching
// a number. It needs the array itself: given a pointer, the division would no longer yield the
// number of rows.
#define ROWS(table) table, static_cast<int>(sizeof table / sizeof *table)

// Entry i belongs to location i + 1: the first clock value with text, the end time, the rows and
// their count. In the seven scenes with words the end time equals the band end of the last row,
// such as 360 in scene 1 and 3240 in scene 6. Lengthening a last row therefore means changing the
// end time too: a smaller end time cuts the line off, and a larger one leaves a blank stretch
// before the scene ends.
const SceneScript scenes[8] = {
    {60, 360, ROWS(scene1)},   {120, 780, ROWS(scene2)}, {120, 1800, ROWS(scene3)}, {120, 2160, ROWS(scene4)},
    {60, 660, ROWS(scene5)},   {60, 3240, ROWS(scene6)}, {120, 720, ROWS(scene7)},
    {0, 0, nullptr, 0},  // the city: no words, the level starts at once
};

// The trailing and double spaces are part of the script.
const DialogueLine introEnglish[] = {
    {7140, SPEAKER_BOY, "hey, wake up!"},
    {6840, SPEAKER_VUZUDE, "who are you, boy? and where am i?"},
    {6540, SPEAKER_BOY, "i'm zuzarov. this is the great forest, not far from the mansion of the glorion family.  "},
    {6240, SPEAKER_BOY, "i saw a sword in a stone, took it out, and then the world seemed to burst into light!"},
    {5940, SPEAKER_BOY, "and you appeared right here. "},
    {5640, SPEAKER_VUZUDE, "what? but i followed the mercenaries! they kidnapped prince voviru, and ..."},
    {5340, SPEAKER_BOY, "voviru? but... our king has only two daughters... "},
    {5040, SPEAKER_VUZUDE, "what? i don't understand..."},
    {4800, SPEAKER_BOY, "your armor, it is very old..."},
    {4440, SPEAKER_VUZUDE, "it is new! the masters of king zivered forged it for last year's tournament especially for me!"},
    {4080, SPEAKER_BOY, "king davivu? For many years now, king ravuve has ruled us."},
    {3720, SPEAKER_VUZUDE, "what are you talking about? How could this happen?"},
    {3420, SPEAKER_BOY, "i'm just a farmer's son, and i don't know what to tell you. what's your name?"},
    {3360, SPEAKER_VUZUDE, "vuzude"},
    {3060, SPEAKER_BOY, "vuzude lightbringer? now i remember! i saw you in the engravings! what a wonder!"},
    {2760, SPEAKER_VUZUDE, "zuzarov, what town is nearby? i need to find out what happened."},
    {2460, SPEAKER_BOY, "the small town of madgard, near the castle of the clowes family."},
    {2100, SPEAKER_VUZUDE, "i remember this family, they always supported the king. i need to meet them!"},
    {1740, SPEAKER_BOY, "but they have not come out to people for several years, "},
    {1380, SPEAKER_BOY, "and their orders are passed on by their servants."},
    {1140, SPEAKER_VUZUDE, "still worth a try. where is madgard? "},
    {900, SPEAKER_BOY, "this path will take you to the high road, and it leads right into the town."},
    {600, SPEAKER_BOY, " oh, by the way, it's yours."},
    {420, SPEAKER_NONE, "press interact (f) to get the sword."},
    {240, SPEAKER_VUZUDE, "thank you for your help, zuzarov (smiling)"},
    {180, SPEAKER_VUZUDE, "wait!"},
    {0, SPEAKER_VUZUDE, "i need to quickly get to the clowes mansion!"},
};

// The bounds must fall from row to row down to 0. Some differ from the English ones (4740 against
// 4800, for example), but 420, 240 and 180 must stay the same in both tables, because drawBoy
// changes the boy's animation at these values. It holds the clock near 480 until F is pressed,
// which keeps the row bounded by 420 on screen, and at 210 while his last sheet plays, which keeps
// the row bounded by 180.
const DialogueLine introRussian[] = {
    {7140, SPEAKER_BOY, "эй, очнись."},
    {6840, SPEAKER_VUZUDE, "где я? и кто ты?"},
    {6540, SPEAKER_BOY, "я ричард, живу в городе неподалеку."},
    {6240, SPEAKER_BOY, "ты находишься в великом лесу войлора недалеко от поместья семьи глорионов."},
    {5940, SPEAKER_BOY, "я случайно забрел в лес и увидел меч в камне. "},
    {5640, SPEAKER_BOY, "после того, как я его достал, мир как будто вспыхнул, и появилась ты."},
    {5340, SPEAKER_VUZUDE, "что? я... я не помню как оказалась здесь. я преследовала наемников. они похитили принца альберта, и..."},
    {5040, SPEAKER_BOY, "принц альберт? но у нашего короля только две дочери."},
    {4740, SPEAKER_BOY, "твои доспехи - сколько им лет? сто - сто пятьдесят лет?"},
    {4440, SPEAKER_VUZUDE, "они новые! мастера короля редгара выковали их к турниру солнцестояния специально для меня!"},
    {4080, SPEAKER_BOY, "короля редгара? его убили полтора века назад. так ты попала сюда из прошлого?"},
    {3720, SPEAKER_VUZUDE, "150 лет? о чем ты говоришь? как такое могло произойти..."},
    {3420, SPEAKER_BOY, "я просто сын фермера, и не знаю, что тебе ответить. как тебя зовут?"},
    {3360, SPEAKER_VUZUDE, "эвелин..."},
    {3060, SPEAKER_BOY, "эвелин светоносная? теперь я вспомнил! я видел тебя на гравюрах! "},
    {2760, SPEAKER_BOY, "ты действительно жила полтора века назад, а теперь оказалась тут! вот это чудеса!"},
    {2460, SPEAKER_VUZUDE, "ричард, какой город находится поблизости? мне сейчас не до чудес, и нужно разобраться, что произошло."},
    {2100, SPEAKER_BOY, "рядом находится мадгард, это небольшой город, около замка семьи кловесов."},
    {1800, SPEAKER_VUZUDE, "кловесов? я помню эту семью, они всегда поддерживали короля. мне нужно с ними встретиться!"},
    {1440, SPEAKER_BOY, "не думаю, что это получится, они уже несколько лет не выходят к людям, а их поручения передаются их свитой."},
    {1140, SPEAKER_VUZUDE, "все равно стоит попытаться. где находится мадгард?"},
    {900, SPEAKER_BOY, "эта тропа выведет тебя на тракт, а он приведет как раз в город. "},
    {600, SPEAKER_BOY, "ах да, кстати, это твое."},
    {420, SPEAKER_NONE, "нажмите клавишу взаимодействия (а), чтобы получить меч. "},
    {240, SPEAKER_VUZUDE, "спасибо, ты мне очень помог (эвелин улыбается)"},
    {180, SPEAKER_VUZUDE, "стой!!!"},
    {0, SPEAKER_VUZUDE, "надо найти и спасти его!"},
};

#undef ROWS

}  // namespace

// Returns a copy of the entry, but its row pointer leads to the constant tables, so it stays valid
// for the whole run.
SceneScript sceneScriptOf(int location) {
    // A location outside 1 to 8 gets the wordless entry. Its end time is 0, so runStoryScene,
    // which raises the clock before comparing, ends such a scene on its first frame.
    if (location < 1 || location > 8) return scenes[7];
    return scenes[location - 1];
}

// A row has no start time of its own: it begins where the row before it ends, and the first one at
// firstTime. The band ends must therefore rise down the table, or a row placed after a
// later-ending one would never be reached.
const SceneLine* sceneLineAt(const SceneScript& scene, float timer) {
    // The end time itself is already outside. For the wordless entry, with both times 0, this test
    // turns every clock value away before its null row pointer could matter.
    if (timer < scene.firstTime || timer >= scene.endTime) return nullptr;
    // In scene 1 a clock of 200 is past the first row's 180 and picks the second, which ends at
    // 360. That row's fade starts only at 300, so the caller's alpha is negative until then, which
    // makes a pause between the lines. Where the fade start lies well before the band, as in the
    // second row of scene 2, alpha is above 1 from the outset and the line comes up without a
    // fade.
    for (int i = 0; i < scene.lineCount; ++i)
        if (scene.lines[i].until > timer) return &scene.lines[i];
    // Reached only if a scene's end time lies beyond its last row; the caller then draws no line.
    return nullptr;
}

// The count is taken from the table of the chosen language, so the two may differ in length. The
// caller must use the count together with the pointer from the same call.
const DialogueLine* introLines(bool english, int* count) {
    *count = english ? static_cast<int>(sizeof introEnglish / sizeof *introEnglish)
                     : static_cast<int>(sizeof introRussian / sizeof *introRussian);
    return english ? introEnglish : introRussian;
}

// With the clock at 5000 the English rows down to 5040 are passed over and the one bounded by 4800
// is returned; in Russian it is the one bounded by 4740. The clock loses 0.75 a frame above 420
// and 0.5 below, so a row 300 wide lasts 400 frames in the upper part unless Space hurries it.
const DialogueLine* introLineAt(bool english, float timer) {
    int count;
    const DialogueLine* lines = introLines(english, &count);
    // The comparison is strict, so a clock standing exactly on a bound already belongs to the next
    // row: at 420 the prompt for F gives way to the thanks.
    for (int i = 0; i < count; ++i)
        if (lines[i].lowerBound < timer) return &lines[i];
    // The last bound is 0, so this is the answer once the clock has reached 0 or gone below it.
    return nullptr;
}
