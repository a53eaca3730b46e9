// A slow disk for the benchmarks: every fsync of the process it is preloaded
// into takes 200 ms more before it syncs.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <time.h>

int fsync(int fd)
{
    const struct timespec slow = {0, 200 * 1000 * 1000};
    nanosleep(&slow, 0);
    int (*sync)(int) = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    return sync(fd);
}
