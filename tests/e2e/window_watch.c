/* Watches a window for a while, as a person sees it:
     window_watch <window id> <milliseconds> <folder>
   captures the window every 20 ms until the time is up and writes each picture as
   <folder>/<milliseconds since the start>.ppm. A screenshot program started once per picture
   takes far longer than the moments the tests measure. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

static int write_ppm(const char* path, XImage* image) {
  FILE* file = fopen(path, "wb");
  if (!file) return 1;
  fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const unsigned char rgb[3] = {(pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255};
      fwrite(rgb, 1, 3, file);
    }
  }
  return fclose(file) != 0;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: window_watch <window id> <milliseconds> <folder>\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const Window window = strtoul(argv[1], NULL, 0);
  const long duration = atol(argv[2]);
  const long start = now_ms();
  for (long elapsed = 0; elapsed <= duration; elapsed = now_ms() - start) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (image) {
      char path[4096];
      snprintf(path, sizeof path, "%s/%06ld.ppm", argv[3], elapsed);
      const int failed = write_ppm(path, image);
      XDestroyImage(image);
      if (failed) return 1;
    }
    const struct timespec pause = {0, 20 * 1000000L};
    nanosleep(&pause, NULL);
  }
  XCloseDisplay(display);
  return 0;
}
