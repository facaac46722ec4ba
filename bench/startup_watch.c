/* Starts a program on the X display of $DISPLAY and measures it: the milliseconds from its start until a
 * top-level window whose title holds the given text is mapped, then its peak resident memory (VmHWM) a
 * settle time later. Prints "<ms> <KiB>" and ends the program. Used by startup.sh.
 *
 * usage: startup_watch <title text> <settle ms> <timeout ms> <program> [arguments...]
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

/* The window's title, UTF-8 name first; the caller frees it. */
static char* title_of(Display* d, Window w) {
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        char* result = strdup((char*)data);
        XFree(data);
        return result;
    }
    char* name = NULL;
    if (XFetchName(d, w, &name) && name) {
        char* result = strdup(name);
        XFree(name);
        return result;
    }
    return NULL;
}

static int title_matches(Display* d, Window w, const char* text) {
    char* title = title_of(d, w);
    int match = title && strcasestr(title, text) != NULL;
    free(title);
    return match;
}

static long peak_kib(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

static void end_program(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        usleep(100000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char** argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: startup_watch <title text> <settle ms> <timeout ms> <program> [arguments...]\n");
        return 2;
    }
    const char* text = argv[1];
    const long settle = atol(argv[2]);
    const long timeout = atol(argv[3]);
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "startup_watch: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(d);
    /* Map events of top-level windows, and title changes of any window already mapped. */
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const long long start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        fprintf(stderr, "startup_watch: cannot run %s: %s\n", argv[4], strerror(errno));
        _exit(127);
    }
    long long mapped = -1;
    while (mapped < 0) {
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "startup_watch: the program ended before its window showed\n");
            return 1;
        }
        const long long left = start + timeout - now_ms();
        if (left <= 0) {
            fprintf(stderr, "startup_watch: no window titled like \"%s\" in %ld ms\n", text, timeout);
            end_program(pid);
            return 1;
        }
        if (!XPending(d)) {
            struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, left < 100 ? (int)left : 100);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && title_matches(d, e.xmap.window, text)) {
            mapped = now_ms();
        } else if (e.type == MapNotify) {
            /* The title may come after the window is mapped: watch its name from now on. */
            XSelectInput(d, e.xmap.window, PropertyChangeMask);
        } else if (e.type == PropertyNotify && title_matches(d, e.xproperty.window, text)) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, e.xproperty.window, &a) && a.map_state == IsViewable)
                mapped = now_ms();
        }
    }
    usleep((useconds_t)settle * 1000);
    const long kib = peak_kib(pid);
    end_program(pid);
    XCloseDisplay(d);
    printf("%lld %ld\n", mapped - start, kib);
    return kib < 0;
}
