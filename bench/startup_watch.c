/* Starts a program with TARVENIX_STARTUP_PROBE set and measures it: the milliseconds from the fork until
 * the program writes the line "drawn" (its first window painted whole, see src/platform/startup_probe.h),
 * the processor time it had used by then, and its peak resident memory (VmHWM) a settle time later.
 * Prints "<wall ms> <cpu ms> <KiB>" and ends the program. Used by startup.sh.
 *
 * usage: startup_watch <settle ms> <timeout ms> <program> [arguments...]
 */
#define _GNU_SOURCE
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

/* Reads /proc/<pid>/<name> into the buffer as a string; false when it cannot be read. */
static int read_proc(pid_t pid, const char* name, char* buffer, size_t size) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, name);
    FILE* f = fopen(path, "r");
    if (!f)
        return 0;
    const size_t n = fread(buffer, 1, size - 1, f);
    fclose(f);
    buffer[n] = 0;
    return 1;
}

static long peak_kib(pid_t pid) {
    char buffer[4096];
    long kib = -1;
    const char* line = read_proc(pid, "status", buffer, sizeof buffer) ? strstr(buffer, "VmHWM:") : NULL;
    if (!line || sscanf(line, "VmHWM: %ld kB", &kib) != 1)
        return -1;
    return kib;
}

/* User and system time of all the process's threads, in milliseconds. */
static long cpu_ms(pid_t pid) {
    char buffer[1024];
    if (!read_proc(pid, "stat", buffer, sizeof buffer))
        return -1;
    /* The fields after the command name, which may hold blanks, start after its last ")". */
    const char* p = strrchr(buffer, ')');
    if (!p)
        return -1;
    unsigned long utime = 0, stime = 0;
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return (long)((utime + stime) * 1000 / (unsigned long)sysconf(_SC_CLK_TCK));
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
    if (argc < 4) {
        fprintf(stderr, "usage: startup_watch <settle ms> <timeout ms> <program> [arguments...]\n");
        return 2;
    }
    const long settle = atol(argv[1]);
    const long timeout = atol(argv[2]);
    int out[2];
    if (pipe(out) != 0) {
        perror("startup_watch: pipe");
        return 1;
    }
    const long long start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TARVENIX_STARTUP_PROBE", "1", 1);
        execvp(argv[3], argv + 3);
        fprintf(stderr, "startup_watch: cannot run %s: %s\n", argv[3], strerror(errno));
        _exit(127);
    }
    close(out[1]);
    char seen[4096];
    size_t held = 0;
    long long drawn = -1;
    long cpu = -1;
    while (drawn < 0) {
        const long long left = start + timeout - now_ms();
        if (left <= 0) {
            fprintf(stderr, "startup_watch: no \"drawn\" line in %ld ms\n", timeout);
            end_program(pid);
            return 1;
        }
        struct pollfd p = {out[0], POLLIN, 0};
        if (poll(&p, 1, (int)left) <= 0)
            continue;
        const ssize_t n = read(out[0], seen + held, sizeof seen - 1 - held);
        if (n <= 0) {
            fprintf(stderr, "startup_watch: the program ended before its first window was drawn\n");
            end_program(pid);
            return 1;
        }
        held += (size_t)n;
        seen[held] = 0;
        if (strstr(seen, "drawn\n")) {
            drawn = now_ms();
            cpu = cpu_ms(pid);
        } else if (held == sizeof seen - 1) {
            held = 0; /* other output: only the mark matters */
        }
    }
    usleep((useconds_t)settle * 1000);
    const long kib = peak_kib(pid);
    end_program(pid);
    printf("%lld %ld %ld\n", drawn - start, cpu, kib);
    return kib < 0 || cpu < 0;
}
