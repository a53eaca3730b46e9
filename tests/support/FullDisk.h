#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, every write of this process to a regular file fails as on
// a full disk: the file size limit is 0, so write() ends with EFBIG (the
// signal the kernel sends for it is ignored). Files can still be made,
// renamed and removed. Needs no privilege and no file system of its own.
class FullDisk
{
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit full = m_saved;
        full.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_saved{};
};
