#include "tests/support/Display.h"

#include <X11/Xlib.h>
#include <initializer_list>

// Being linked in, Xlib also stays loaded after JUCE has closed it, so LeakSanitizer can see who owns its caches.
void prepareDisplay()
{
    XInitThreads();

    if (auto* display = XOpenDisplay (nullptr))
    {
        // JUCE counts on a window manager to have created these.
        for (const auto* atom : { "WM_PROTOCOLS", "WM_STATE", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE" })
            XInternAtom (display, atom, False);

        XCloseDisplay (display);
    }
}
