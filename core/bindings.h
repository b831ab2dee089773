// The game's actions and the key each one is bound to. A key is named by
// what the Latin layout prints on it, so one binding answers to both cases,
// to the Cyrillic letter on the same key of the Russian layout and to the
// key's shifted sign. The game's first keys are the defaults.
#pragma once
#include <array>
#include <string>

enum GameAction {
    ACTION_LEFT,
    ACTION_RIGHT,
    ACTION_JUMP,
    ACTION_LIGHT,
    ACTION_HEAVY,
    ACTION_GUARD,
    ACTION_STRIKE_SKILL,
    ACTION_HEAL_SKILL,
    ACTION_BEAM_SKILL,
    ACTION_TALK,
    ACTION_USE,  // open, search; also the previous potion
    ACTION_NEXT_POTION,
    ACTION_DRINK,
    ACTION_LOOK_AHEAD,
    ACTION_SKIP,
    ACTION_LEAVE,  // Esc, also the way back out of every screen: never rebound
    ACTION_COUNT
};

// A character key as its base byte (lower-case Latin letter, digit or
// unshifted sign), or one of freeglut's special keys.
struct KeyCode {
    bool special;
    int code;
};
inline bool operator==(KeyCode a, KeyCode b) { return a.special == b.special && a.code == b.code; }

extern std::array<KeyCode, ACTION_COUNT> actionKeys;

bool* actionFlag(int action);       // the held flag the action sets
const char* actionId(int action);   // its name in the bindings file and the snapshot
KeyCode defaultKey(int action);
bool actionRebindable(int action);

// The base byte of the key that delivered this byte, or -1 when it is no key
// a game action can have (Esc among them).
int keyBase(unsigned char byte);
bool keyBindable(KeyCode key);
int actionOfKey(KeyCode key);  // -1 when no action has it

// Gives the action the key; an action that had the key takes the action's
// old one, so no key is ever on two actions. False when either cannot be bound.
bool rebindAction(int action, KeyCode key);
void restoreDefaultKeys();

// The key as its cap names it: "d", "space", "shift", "left", "f5", ...
std::string keyName(KeyCode key);
