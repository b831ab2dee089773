// The story's part of the state snapshot.
#include "core/json.h"
#include "story/end_screen.h"
#include "story/scene.h"
#include "story/story.h"

// Writes the scene clock, the intro state and the end sequence's state through the writer, each
// under the variable's own name as its key.
void dumpStoryState(JsonWriter& j) {
    jsonFloat(j, "sceneTimer", sceneTimer);
    jsonFloat(j, "introTimer", introTimer);
    jsonBool(j, "wakeUpActive", wakeUpActive);
    jsonInt(j, "wakeUpDelay", wakeUpDelay);
    jsonInt(j, "boyAnimCounter", boyAnimCounter);
    jsonFloat(j, "skipHintAlpha", skipHintAlpha);
    jsonBool(j, "endSequenceActive", endSequenceActive);
    jsonInt(j, "endSequenceFrames", endSequenceFrames);
}
