/*
 * Keeps up to four SDL game controllers open and merges their readings into one PadState. padStart
 * opens the pads already present; after that padPoll drains SDL's event queue, opens or closes
 * pads as devices come and go, and then reads them. The virtual pad is attached on the first
 * accepted padVirtualButton or padVirtualAxis call, which needs an earlier successful padStart,
 * and its values come back through padPoll.
 */
#include "platform/gamepad.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/system.h"

namespace {

const int MAX_PADS = 4;

bool started;
bool onlyVirtual;
// pads and padIds run in parallel: entries 0 to padsOpen - 1 are in use, without gaps.
SDL_GameController* pads[MAX_PADS];
SDL_JoystickID padIds[MAX_PADS];
int padsOpen;

int virtualIndex = -1;            // device index of the demo's pad once attached
SDL_Joystick* virtualJoystick;    // our handle for setting its values
bool virtualFailed;

bool isOpen(SDL_JoystickID id) {
    for (int i = 0; i < padsOpen; ++i)
        if (padIds[i] == id) return true;
    return false;
}

void openPad(int deviceIndex) {
    if (padsOpen == MAX_PADS || !SDL_IsGameController(deviceIndex)) return;
    if (onlyVirtual && !SDL_JoystickIsVirtual(deviceIndex)) return;
    // SDL also queues an added event for devices present at start, so a pad that padStart opened
    // is offered here again.
    if (isOpen(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    pads[padsOpen] = pad;
    // The instance id is kept because device indexes shift when a device goes, and the removal
    // event names the instance.
    padIds[padsOpen] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    padsOpen += 1;
}

void closePad(SDL_JoystickID id) {
    for (int i = 0; i < padsOpen; ++i) {
        if (padIds[i] != id) continue;
        SDL_GameControllerClose(pads[i]);
        // Closing slot 1 of 3 moves slot 2 down, so the order stays and padName keeps naming the
        // earliest pad still open.
        for (int k = i + 1; k < padsOpen; ++k) {
            pads[k - 1] = pads[k];
            padIds[k - 1] = padIds[k];
        }
        padsOpen -= 1;
        return;
    }
}

bool attachVirtual() {
    if (virtualJoystick) return true;
    // A failed attach is remembered and not tried again; a call made before padStart is refused
    // without being remembered.
    if (!started || virtualFailed) return false;
    SDL_VirtualJoystickDesc desc;
    std::memset(&desc, 0, sizeof desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Sets one bit per button index; for six axes the same formula gives 0x3F.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "velmora virtual pad";
    virtualIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (virtualIndex >= 0) virtualJoystick = SDL_JoystickOpen(virtualIndex);
    if (!virtualJoystick) {
        virtualFailed = true;
        return false;
    }
    return true;
}

}  // namespace

bool padStart(const char* mappingFile, bool virtualOnly) {
    onlyVirtual = virtualOnly;
    // SDL would otherwise take SIGINT and SIGTERM for an event nobody reads
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    started = true;
    // The mappings go in before the loop below, since SDL_IsGameController rejects a pad without
    // one.
    if (mappingFile && platformFileExists(mappingFile))
        SDL_GameControllerAddMappingsFromFile(resolvePath(mappingFile).c_str());
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
    return true;
}

void padPoll(PadState* state) {
    std::memset(state, 0, sizeof *state);
    if (!started) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // For an added device "which" is a device index, for a removed one an instance id.
        if (e.type == SDL_CONTROLLERDEVICEADDED) openPad(e.cdevice.which);
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) closePad(e.cdevice.which);
    }
    // a pad opened just now has its first values after one more update
    SDL_GameControllerUpdate();
    state->count = padsOpen;
    for (int i = 0; i < padsOpen; ++i) {
        for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
            if (SDL_GameControllerGetButton(pads[i], static_cast<SDL_GameControllerButton>(b))) state->buttons[b] = true;
        for (int a = 0; a < PAD_AXIS_COUNT; ++a) {
            int v = SDL_GameControllerGetAxis(pads[i], static_cast<SDL_GameControllerAxis>(a));
            // none
            if (std::abs(v) > std::abs(state->axes[a])) state->axes[a] = v;
        }
    }
}

const char* padName() {
    if (padsOpen == 0) return "";
    const char* name = SDL_GameControllerName(pads[0]);
    return name ? name : "";
}

bool padVirtualButton(int button, bool down) {
    // The range is tested first, so a bad index does not attach the pad.
    if (button < 0 || button >= PAD_BUTTON_COUNT || !attachVirtual()) return false;
    return SDL_JoystickSetVirtualButton(virtualJoystick, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

void padVirtualDetach() {
    if (!virtualJoystick) return;
    SDL_JoystickClose(virtualJoystick);
    // With the handle cleared, the next virtual call attaches a new pad. The handle in pads is
    // closed by padPoll when the removal event arrives.
    virtualJoystick = nullptr;
    SDL_JoystickDetachVirtual(virtualIndex);
    virtualIndex = -1;
}

bool padVirtualAxis(int axis, int value) {
    if (axis < 0 || axis >= PAD_AXIS_COUNT || !attachVirtual()) return false;
    // Clamping keeps the cast below from wrapping: 40000 would turn into -25536.
    if (value < -32768) value = -32768;
    if (value > 32767) value = 32767;
    return SDL_JoystickSetVirtualAxis(virtualJoystick, axis, static_cast<Sint16>(value)) == 0;
}
