/* Asks the window manager to maximise an X window the way its maximise button does: a
   _NET_WM_STATE message adding both maximised states, sent to the root window.

   Usage: wm_maximise <window id>
   Exit code 0 when the message was sent, 1 when the display could not be opened. */

#include <X11/Xlib.h>
#include <stdlib.h>
#include <string.h>

enum { NET_WM_STATE_ADD = 1, SOURCE_APPLICATION = 1 };

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Display* display = XOpenDisplay(NULL);
  if (!display) return 1;
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = (Window)strtoul(argv[1], NULL, 0);
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = NET_WM_STATE_ADD;
  event.xclient.data.l[1] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  event.xclient.data.l[2] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  event.xclient.data.l[3] = SOURCE_APPLICATION;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XCloseDisplay(display);
  return 0;
}
