#include "platform/keyboard_x11.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <pthread.h>

#include <mutex>

namespace {

// X11 orders its Cyrillic keysyms like KOI8-R, not like the alphabet, so the
// table is written out in keysym order. Every keysym of 0x6a3..0x6ff has a
// CP1251 byte.
//
// 0x6a3..0x6bf: ё and Ё, the Ukrainian, Belarusian, Serbian and Macedonian
// letters, and the numero sign.
const unsigned char kExtraBytes[] = {
    0xB8,  // 0x6a3 ё
    0xBA,  // 0x6a4 є
    0xBE,  // 0x6a5 ѕ
    0xB3,  // 0x6a6 і
    0xBF,  // 0x6a7 ї
    0xBC,  // 0x6a8 ј
    0x9A,  // 0x6a9 љ
    0x9C,  // 0x6aa њ
    0x9E,  // 0x6ab ћ
    0x9D,  // 0x6ac ќ
    0xB4,  // 0x6ad ґ
    0xA2,  // 0x6ae ў
    0x9F,  // 0x6af џ
    0xB9,  // 0x6b0 №
    0x80,  // 0x6b1 Ђ
    0x81,  // 0x6b2 Ѓ
    0xA8,  // 0x6b3 Ё
    0xAA,  // 0x6b4 Є
    0xBD,  // 0x6b5 Ѕ
    0xB2,  // 0x6b6 І
    0xAF,  // 0x6b7 Ї
    0xA3,  // 0x6b8 Ј
    0x8A,  // 0x6b9 Љ
    0x8C,  // 0x6ba Њ
    0x8E,  // 0x6bb Ћ
    0x8D,  // 0x6bc Ќ
    0xA5,  // 0x6bd Ґ
    0xA1,  // 0x6be Ў
    0x8F,  // 0x6bf Џ
};

// 0x6c0..0x6df: the small letters а..я in KOI8 order. The capitals follow at
// 0x6e0..0x6ff in the same order, and CP1251 puts each capital exactly 0x20
// below its small letter, so one row serves both.
const unsigned char kSmallBytes[] = {
    0xFE,  // 0x6c0 ю
    0xE0,  // 0x6c1 а
    0xE1,  // 0x6c2 б
    0xF6,  // 0x6c3 ц
    0xE4,  // 0x6c4 д
    0xE5,  // 0x6c5 е
    0xF4,  // 0x6c6 ф
    0xE3,  // 0x6c7 г
    0xF5,  // 0x6c8 х
    0xE8,  // 0x6c9 и
    0xE9,  // 0x6ca й
    0xEA,  // 0x6cb к
    0xEB,  // 0x6cc л
    0xEC,  // 0x6cd м
    0xED,  // 0x6ce н
    0xEE,  // 0x6cf о
    0xEF,  // 0x6d0 п
    0xFF,  // 0x6d1 я
    0xF0,  // 0x6d2 р
    0xF1,  // 0x6d3 с
    0xF2,  // 0x6d4 т
    0xF3,  // 0x6d5 у
    0xE6,  // 0x6d6 ж
    0xE2,  // 0x6d7 в
    0xFC,  // 0x6d8 ь
    0xFB,  // 0x6d9 ы
    0xE7,  // 0x6da з
    0xF8,  // 0x6db ш
    0xFD,  // 0x6dc э
    0xF9,  // 0x6dd щ
    0xF7,  // 0x6de ч
    0xFA,  // 0x6df ъ
};

static_assert(sizeof(kExtraBytes) == 0x6c0 - 0x6a3, "one byte per keysym 0x6a3..0x6bf");
static_assert(sizeof(kSmallBytes) == 32, "one byte per keysym 0x6c0..0x6df");

// The second connection is read by a thread of its own rather than between
// frames. Key lookups must happen while the keyboard mapping that produced
// the key is still in place: a tool such as xdotool binds a Cyrillic keysym
// to a spare keycode for a few milliseconds around each event and then binds
// the next one there, so a lookup one frame later finds nothing, or the next
// letter. The thread is the only user of the connection; the game's thread
// only takes the finished bytes out of the queue.
Display* keysDisplay = nullptr;
Window keysWindow = 0;

struct KeyRecord {
    bool down;
    unsigned char key;
    int x, y;
};

// Generous for the longest stall between two polls (a level load); beyond it
// new records are dropped rather than the memory growing without end.
const int kQueueCapacity = 1024;
std::mutex queueLock;
KeyRecord queue[kQueueCapacity];
int queueCount = 0;

// The byte each held key went down with, by keycode. Its release reports
// the same byte even when the key would now look up differently (a layout
// switch while the key is held, or a spare keycode bound anew), so the game
// never sees a key stuck down. Used by the reader thread only.
unsigned char heldBytes[256] = {};

// Set by the temporary error handler while x11KeysStart checks its requests.
bool keysStartFailed = false;

int noteStartError(Display*, XErrorEvent*) {
    keysStartFailed = true;
    return 0;
}

// The keysym the event's key makes with its own modifiers and layout group,
// exactly as the game's own connection interprets it (Shift, Caps Lock and
// the active group included). The text XLookupString also makes is not
// wanted: it depends on the locale, which is the very problem here.
KeySym eventKeysym(XKeyEvent* key) {
    char text[8];
    KeySym keysym = NoSymbol;
    XLookupString(key, text, sizeof text, &keysym, nullptr);
    return keysym;
}

// The windowing library delivers a held key as repeated presses; the
// releases in between must not reach the game, so that a held key stays
// held. The server is asked not to send them at all (x11KeysStart); where it
// cannot, a release that the server made for auto-repeat is told by the
// press right behind it with the same time and keycode. Only events already
// received are looked at, so this never waits.
bool isRepeatRelease(const XKeyEvent* release) {
    if (XEventsQueued(keysDisplay, QueuedAfterReading) == 0) return false;
    XEvent next;
    XPeekEvent(keysDisplay, &next);
    return next.type == KeyPress && next.xkey.window == release->window &&
           next.xkey.keycode == release->keycode && next.xkey.time == release->time;
}

void pushRecord(const KeyRecord& record) {
    std::lock_guard<std::mutex> hold(queueLock);
    if (queueCount < kQueueCapacity) queue[queueCount++] = record;
}

// Turns one event into a key record; false when the game gets nothing.
bool readEvent(XEvent* event, KeyRecord* record) {
    if (event->type == MappingNotify) {
        // The cached keyboard mapping is stale now. Fetch the new one at once,
        // while it is still the one the coming key events were made with.
        XRefreshKeyboardMapping(&event->xmapping);
        if (event->xmapping.request == MappingKeyboard)
            XkbKeycodeToKeysym(keysDisplay, event->xmapping.first_keycode, 0, 0);
        return false;
    }
    if (event->type != KeyPress && event->type != KeyRelease) return false;
    XKeyEvent* key = &event->xkey;
    if (key->window != keysWindow) return false;

    if (key->type == KeyRelease && isRepeatRelease(key)) return false;

    unsigned keycode = key->keycode & 0xFF;  // X keycodes are 8..255
    int byte = cyrillicKeysymToCp1251(eventKeysym(key));
    if (key->type == KeyPress) {
        // A key that is no Cyrillic letter now forgets an earlier one, so its
        // release cannot report a letter that was not pressed.
        heldBytes[keycode] = byte < 0 ? 0 : static_cast<unsigned char>(byte);
    } else {
        if (heldBytes[keycode]) byte = heldBytes[keycode];
        heldBytes[keycode] = 0;
    }
    if (byte < 0) return false;

    record->down = key->type == KeyPress;
    record->key = static_cast<unsigned char>(byte);
    record->x = key->x;
    record->y = key->y;
    return true;
}

void* readKeys(void*) {
    // Runs until the process ends. Losing the server ends the process through
    // Xlib's handler, as it does for the windowing library's own connection.
    for (;;) {
        XEvent event;
        XNextEvent(keysDisplay, &event);
        KeyRecord record;
        if (readEvent(&event, &record)) pushRecord(record);
    }
    return nullptr;
}

}  // namespace

int cyrillicKeysymToCp1251(unsigned long keysym) {
    if (keysym >= 0x6a3 && keysym < 0x6c0) return kExtraBytes[keysym - 0x6a3];
    if (keysym >= 0x6c0 && keysym < 0x6e0) return kSmallBytes[keysym - 0x6c0];
    if (keysym >= 0x6e0 && keysym <= 0x6ff) return kSmallBytes[keysym - 0x6e0] - 0x20;
    return -1;
}

bool x11KeysStart() {
    if (keysDisplay) return true;

    // Connect to the server the game's own connection uses, which need not be
    // $DISPLAY when the windowing library was given another one.
    Display* gameDisplay = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!gameDisplay || drawable == 0) return false;

    Display* display = XOpenDisplay(DisplayString(gameDisplay));
    if (!display) return false;

    // A bad window would otherwise reach Xlib's default handler, which ends
    // the process. The handler is process-wide, so it is put back at once.
    keysStartFailed = false;
    XErrorHandler previous = XSetErrorHandler(noteStartError);
    XSelectInput(display, drawable, KeyPressMask | KeyReleaseMask);
    // Auto-repeat as presses only, for this connection alone: the releases
    // the server would put between the repeats arrive on their own often
    // enough that looking for the press behind them misses some.
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(display, True, &detectable);
    // Load the keyboard mapping now rather than at the first key.
    XkbKeycodeToKeysym(display, XkbMinLegalKeyCode, 0, 0);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (keysStartFailed) {
        XCloseDisplay(display);
        return false;
    }

    keysDisplay = display;
    keysWindow = drawable;
    pthread_t reader;
    if (pthread_create(&reader, nullptr, readKeys, nullptr) != 0) {
        keysDisplay = nullptr;
        keysWindow = 0;
        XCloseDisplay(display);
        return false;
    }
    pthread_detach(reader);
    return true;
}

void x11KeysPoll(void (*onDown)(unsigned char key, int x, int y), void (*onUp)(unsigned char key, int x, int y)) {
    // Take the records out first: the callbacks run without the lock held.
    KeyRecord taken[kQueueCapacity];
    int count = 0;
    {
        std::lock_guard<std::mutex> hold(queueLock);
        count = queueCount;
        for (int i = 0; i < count; ++i) taken[i] = queue[i];
        queueCount = 0;
    }
    for (int i = 0; i < count; ++i) {
        const KeyRecord& record = taken[i];
        if (record.down) {
            if (onDown) onDown(record.key, record.x, record.y);
        } else {
            if (onUp) onUp(record.key, record.x, record.y);
        }
    }
}

bool x11DisplayOpens(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

void x11SetWindowClass(const char* instance, const char* className) {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable window = glXGetCurrentDrawable();
    if (!display || window == 0) return;
    XClassHint hint;
    hint.res_name = const_cast<char*>(instance);
    hint.res_class = const_cast<char*>(className);
    XSetClassHint(display, window, &hint);
    XFlush(display);
}
