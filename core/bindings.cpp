/*
 * Maps keys to actions and back, and names both. A typed byte is first reduced by keyBase to the
 * unshifted Latin key it sits on, and actionOfKey then looks that key up in actionKeys, the table
 * the player can change. rebindAction swaps keys rather than copying them, so starting from the
 * defaults no two actions share one. actionFlag leads from an action to the held flag the game
 * reads.
 */
#include "core/bindings.h"

#include "core/input.h"

namespace {

struct ActionRow {
    const char* id;
    bool* held;
};

// Indexed by action number, so the rows must keep the order of the ACTION constants, as must
// DEFAULT_KEYS. A flag belongs to its action, not to a letter: heldA still means left after left
// moves to another key.
const ActionRow ACTIONS[ACTION_COUNT] = {
    {"left", &heldA},       {"right", &heldD},     {"jump", &heldW},      {"light", &heldJ},
    {"heavy", &heldL},      {"guard", &heldK},     {"strikeskill", &heldU}, {"healskill", &heldI},
    {"beamskill", &heldO},  {"talk", &heldF},      {"use", &heldE},       {"nextpotion", &heldQ},
    {"drink", &heldR},      {"lookahead", &heldShift}, {"skip", &heldSpace}, {"leave", &heldEsc},
};

// the game's first keys; left Shift is freeglut's special key 112
constexpr std::array<KeyCode, ACTION_COUNT> DEFAULT_KEYS = {{
    {false, 'a'}, {false, 'd'}, {false, 'w'}, {false, 'j'}, {false, 'l'}, {false, 'k'}, {false, 'u'}, {false, 'i'},
    {false, 'o'}, {false, 'f'}, {false, 'e'}, {false, 'q'}, {false, 'r'}, {true, 112}, {false, ' '}, {false, 27},
}};

// CP1251 0xE0..0xFF, а..я: the key each sits on in the Russian layout
const char CYRILLIC_KEYS[32] = {'f', ',', 'd', 'u', 'l', 't', ';', 'p', 'b', 'q', 'r',
                                'k', 'v', 'y', 'j', 'g', 'h', 'c', 'n', 'e', 'a', '[',
                                'w', 'x', 'i', 'o', ']', 's', 'm', '\'', '.', 'z'};
// Paired by position with UNSHIFTED, so both strings must stay the same length: '!' at index 1
// gives '1'.
const char SHIFTED[] = "~!@#$%^&*()_+{}|:\"<>?";
const char UNSHIFTED[] = "`1234567890-=[]\\;',./";

}  // namespace

std::array<KeyCode, ACTION_COUNT> actionKeys = DEFAULT_KEYS;

// The number is not checked; callers must drop the -1 of actionOfKey first, as setKeyHold does.
bool* actionFlag(int action) { return ACTIONS[action].held; }
const char* actionId(int action) { return ACTIONS[action].id; }
KeyCode defaultKey(int action) { return DEFAULT_KEYS[action]; }
bool actionRebindable(int action) { return action != ACTION_LEAVE; }

int keyBase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    if (c >= 0xE0) return CYRILLIC_KEYS[c - 0xE0];
    // Capitals share the table of the small letters, so 0xC0 and 0xE0 both give 'f'.
    if (c >= 0xC0) return CYRILLIC_KEYS[c - 0xC0];
    if (c == 0xB8 || c == 0xA8) return '`';  // ё
    for (int i = 0; SHIFTED[i]; ++i)
        if (c == static_cast<unsigned char>(SHIFTED[i])) return UNSHIFTED[i];
    // Comes after the shifted signs, which would otherwise be returned as themselves. Other
    // control bytes, Esc among them, fall through to -1.
    if ((c >= 32 && c < 127) || c == 8 || c == 9 || c == 13 || c == 127) return c;
    return -1;
}

bool keyBindable(KeyCode k) {
    if (k.special) return (k.code >= 1 && k.code <= 12 && k.code != 3) || (k.code >= 100 && k.code <= 117);
    // Only a key that is its own base may be bound: 'a' passes, but 'A' would never match, since
    // typed bytes are reduced before the lookup.
    return k.code >= 0 && k.code < 256 && keyBase(static_cast<unsigned char>(k.code)) == k.code;
}

int actionOfKey(KeyCode k) {
    for (int a = 0; a < ACTION_COUNT; ++a)
        if (actionKeys[a] == k) return a;
    return -1;
}

bool rebindAction(int action, KeyCode key) {
    if (action < 0 || action >= ACTION_COUNT || !actionRebindable(action) || !keyBindable(key)) return false;
    int holder = actionOfKey(key);
    // The action that held the key takes the old one in exchange: with left on 'a' and jump on
    // 'w', giving left 'w' puts jump on 'a'.
    if (holder >= 0) actionKeys[holder] = actionKeys[action];
    actionKeys[action] = key;
    return true;
}

void restoreDefaultKeys() { actionKeys = DEFAULT_KEYS; }

std::string keyName(KeyCode k) {
    // Special and plain codes overlap, so the flag decides first: special 8 is f8, plain 8 is
    // backspace.
    if (k.special) {
        static const char* const NAMES[] = {"left",   "up",     "right",  "down",  "page up",     "page down",
                                            "home",   "end",    "insert", "num lock", "begin",    "delete",
                                            "shift",  "right shift", "ctrl", "right ctrl", "alt", "right alt"};
        if (k.code >= 1 && k.code <= 12) return "f" + std::to_string(k.code);
        if (k.code >= 100 && k.code <= 117) return NAMES[k.code - 100];
        return "?";
    }
    switch (k.code) {
        case ' ': return "space";
        case 8: return "backspace";
        case 9: return "tab";
        case 13: return "enter";
        case 27: return "esc";
        case 127: return "delete";
        case ';': return "semicolon";
        case '=': return "equals";
        case '`': return "grave";
        case '[': return "left bracket";
        case ']': return "right bracket";
        case '\\': return "backslash";
    }
    return std::string(1, static_cast<char>(k.code));
}
