// The menus' part of the state snapshot (the settings themselves are
// written with the shell's part).
#include "core/bindings.h"
#include "core/json.h"
#include "rpg/rpg.h"
#include "ui/controls.h"
#include "ui/exit_overlay.h"
#include "ui/menu.h"
#include "ui/save_notice.h"
#include "ui/ui.h"

void dumpUiState(JsonWriter& j) {
    jsonInt(j, "hoveredButton", hoveredButton);
    jsonInt(j, "escHoldFrames", escHoldFrames);
    jsonInt(j, "saveNoticeFrames", saveNoticeFrames);
    jsonBool(j, "controlsPageOpen", controlsPageOpen);
    jsonText(j, "controlsWaitingAction", controlsWaitingAction >= 0 ? actionId(controlsWaitingAction) : "");
    jsonBoolArray(j, "mapPointHover", mapPointHover, MAP_POINT_COUNT);
}
