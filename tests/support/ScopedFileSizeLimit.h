#pragma once

#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>

// A disk that takes only the front of a write, as a full one does, without a disk of
// that size or the superuser: no file of the process may grow past `bytes` while this
// stands. A write across the limit is cut short and the next one refused (the signal
// that would end the process is ignored meanwhile). The limit and the signal are the
// whole process's, so it stands only around the requests that are meant to meet it.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(off_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_old {};
    void (*m_oldSignal)(int) = SIG_DFL;
};
