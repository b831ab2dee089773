// The menus' part of the state snapshot, the settings first.
#include "core/bindings.h"
#include "core/json.h"
#include "rpg/rpg.h"
#include "ui/controls.h"
#include "ui/exit_overlay.h"
#include "ui/menu.h"
#include "ui/save_notice.h"
#include "ui/ui.h"

namespace {

// The value pointer is untyped, so the casts hold only while a row's kind matches the variable it
// points to; a kind without a case here would leave its key out.
void dumpSetting(JsonWriter& j, const SettingRow& s) {
    switch (s.kind) {
        case SETTING_TEXT: jsonText(j, s.name, static_cast<std::string*>(s.value)->c_str()); break;
        case SETTING_FLAG: jsonBool(j, s.name, *static_cast<bool*>(s.value)); break;
        case SETTING_CHOICE: jsonInt(j, s.name, *static_cast<int*>(s.value)); break;
        // Written as the 0..1 fraction held in memory, not as the settings file's percentage.
        case SETTING_PERCENT: jsonFloat(j, s.name, *static_cast<float*>(s.value)); break;
    }
}

}  // namespace

void dumpUiState(JsonWriter& j) {
    for (const SettingRow& s : SETTINGS) dumpSetting(j, s);
    jsonInt(j, "hoveredButton", hoveredButton);
    jsonInt(j, "escHoldFrames", escHoldFrames);
    jsonInt(j, "saveNoticeFrames", saveNoticeFrames);
    jsonBool(j, "controlsPageOpen", controlsPageOpen);
    // A negative index means no action is waiting; it is written as empty text and not passed to
    // actionId.
    jsonText(j, "controlsWaitingAction", controlsWaitingAction >= 0 ? actionId(controlsWaitingAction) : "");
    jsonBoolArray(j, "mapPointHover", mapPointHover, MAP_POINT_COUNT);
}
