/*
 * Opens the master end of a pseudo-terminal and feeds bytes to it. The constructor must succeed
 * before anything else runs, and any failed system call ends in an exception built from errno.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

namespace talvex
{

namespace
{

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string(what) + " : " + std::strerror(errno));
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        fail("posix_openpt");
    const char *name = nullptr;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 || (name = ptsname(master_)) == nullptr) {
        // close() may overwrite errno, which fail() reads for its message.
        const int saved = errno;
        ::close(master_);
        errno = saved;
        fail("pseudo-terminal");
    }
    slavePath_ = name;
}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

void PseudoTerminal::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail("écriture sur le pseudo-terminal");
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void PseudoTerminal::close()
{
    if (master_ >= 0)
        ::close(master_);
    // Makes a second call harmless, such as the destructor's after an explicit close().
    master_ = -1;
}

} // namespace talvex
