// The story's words and their timing: the scene of each location and the
// location-1 intro dialogue, in English and in Russian. Russian texts are
// kept as UTF-8 literals and drawn through cp1251().
#pragma once

// One line of a story scene. It shows while sceneTimer is below `until` and
// at or above the previous line's `until` (the first line: the scene's first
// time); its alpha is (sceneTimer − fadeStart) / fadeLength, unclamped.
struct SceneLine {
    float until;
    float fadeStart;
    float fadeLength;
    float r, g, b;                       // English
    float russianR, russianG, russianB;  // the heroine's lines are pink in Russian
    const char* english;
    const char* russian;
};

struct SceneScript {
    float firstTime;  // no line before this
    float endTime;    // the location starts here
    const SceneLine* lines;
    int lineCount;
};

// The scene of a location 1..8; any other number gets the empty scene of the
// city, which starts its level at once.
SceneScript sceneScriptOf(int location);

// The line a scene shows at a clock value, or null before its first time,
// from its end time on, and past its last line.
const SceneLine* sceneLineAt(const SceneScript& scene, float timer);

const int SPEAKER_NONE = 0;
const int SPEAKER_BOY = 1;
const int SPEAKER_VUZUDE = 2;

// One line of the intro dialogue: shown while introTimer is above lowerBound
// and at or below the previous line's bound.
struct DialogueLine {
    float lowerBound;
    int speaker;
    const char* text;  // UTF-8; Russian texts drawn through cp1251()
};

const DialogueLine* introLines(bool english, int* count);
// The first line whose bound is below the clock, or null (a clock of 0 or less).
const DialogueLine* introLineAt(bool english, float timer);
