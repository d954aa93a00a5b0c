/* Drops one file onto an X window the way a file manager does, through the XDND protocol.

   Usage: xdnd_drop <target window id> <root x> <root y> <absolute file path>

   The program is the drag source: it announces a text/uri-list to the target, moves the
   pointer position to the given root coordinates, drops, hands over the file's URI when the
   target asks for the selection, and ends when the target reports the drop finished.
   Exit code 0 after a finished drop, 1 when the target refused or did not answer in time. */

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static Display* display;
static Window source, target;
static Atom xdnd_aware, xdnd_selection, xdnd_enter, xdnd_position, xdnd_status, xdnd_drop,
    xdnd_finished, xdnd_action_copy, uri_list;

static void send_message(Atom type, long l1, long l2, long l3, long l4) {
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.display = display;
  event.xclient.window = target;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)source;
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  event.xclient.data.l[4] = l4;
  XSendEvent(display, target, False, NoEventMask, &event);
  XFlush(display);
}

/* Hands the URI list to whoever asks for the drag's selection. */
/* The path as a file URI line, its bytes outside the unreserved set percent-encoded as a file
   manager sends them. */
static void file_uri(const char* path, char* uri, size_t size) {
  size_t used = (size_t)snprintf(uri, size, "file://");
  for (const unsigned char* p = (const unsigned char*)path; *p && used + 6 < size; ++p) {
    const int plain = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') ||
                      (*p >= '0' && *p <= '9') || strchr("/-._~", *p);
    used += (size_t)snprintf(uri + used, size - used, plain ? "%c" : "%%%02X", *p);
  }
  snprintf(uri + used, size - used, "\r\n");
}

static void answer_request(const XSelectionRequestEvent* request, const char* uris) {
  XEvent reply;
  memset(&reply, 0, sizeof reply);
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = request->display;
  reply.xselection.requestor = request->requestor;
  reply.xselection.selection = request->selection;
  reply.xselection.target = request->target;
  reply.xselection.time = request->time;
  reply.xselection.property = None;
  if (request->selection == xdnd_selection && request->target == uri_list) {
    Atom property = request->property != None ? request->property : request->target;
    XChangeProperty(display, request->requestor, property, uri_list, 8, PropModeReplace,
                    (const unsigned char*)uris, (int)strlen(uris));
    reply.xselection.property = property;
  }
  XSendEvent(display, request->requestor, False, NoEventMask, &reply);
  XFlush(display);
}

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + t.tv_nsec / 1e9;
}

/* Serves selection requests until a client message of the given type arrives; returns its
   event, or 0 after the timeout. */
static int wait_for_message(Atom type, const char* uris, double timeout, XEvent* out) {
  const double deadline = now() + timeout;
  struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
  while (now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == SelectionRequest) answer_request(&event.xselectionrequest, uris);
      if (event.type == ClientMessage && event.xclient.message_type == type) {
        *out = event;
        return 1;
      }
    }
    poll(&fd, 1, 100);
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: xdnd_drop <window id> <root x> <root y> <absolute path>\n");
    return 2;
  }
  display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  target = (Window)strtoul(argv[1], NULL, 0);
  const long x = atol(argv[2]), y = atol(argv[3]);
  char uris[13000];
  file_uri(argv[4], uris, sizeof uris);

  xdnd_aware = XInternAtom(display, "XdndAware", False);
  xdnd_selection = XInternAtom(display, "XdndSelection", False);
  xdnd_enter = XInternAtom(display, "XdndEnter", False);
  xdnd_position = XInternAtom(display, "XdndPosition", False);
  xdnd_status = XInternAtom(display, "XdndStatus", False);
  xdnd_drop = XInternAtom(display, "XdndDrop", False);
  xdnd_finished = XInternAtom(display, "XdndFinished", False);
  xdnd_action_copy = XInternAtom(display, "XdndActionCopy", False);
  uri_list = XInternAtom(display, "text/uri-list", False);

  Atom type;
  int format;
  unsigned long count, rest;
  unsigned char* data = NULL;
  long version = 0;
  if (XGetWindowProperty(display, target, xdnd_aware, 0, 1, False, XA_ATOM, &type, &format, &count,
                         &rest, &data) == Success &&
      data && count == 1) {
    version = *(long*)data;
  }
  if (data) XFree(data);
  if (version < 2) {
    fprintf(stderr, "the window does not take drops (XdndAware %ld)\n", version);
    return 1;
  }
  if (version > 5) version = 5;

  source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, xdnd_selection, source, CurrentTime);
  send_message(xdnd_enter, version << 24, (long)uri_list, None, None);
  send_message(xdnd_position, 0, (x << 16) | (y & 0xffff), CurrentTime, (long)xdnd_action_copy);
  XEvent reply;
  if (!wait_for_message(xdnd_status, uris, 20, &reply)) {
    fprintf(stderr, "no XdndStatus from the window\n");
    return 1;
  }
  if (!(reply.xclient.data.l[1] & 1)) {
    fprintf(stderr, "the window refused the drop\n");
    return 1;
  }
  send_message(xdnd_drop, 0, CurrentTime, None, None);
  if (!wait_for_message(xdnd_finished, uris, 20, &reply)) {
    fprintf(stderr, "no XdndFinished from the window\n");
    return 1;
  }
  XCloseDisplay(display);
  return 0;
}
