/*
 * Forks a child that takes the lock and reports the outcome as one byte through a pipe, so the
 * constructor returns only once the lock is held. The child then blocks on a second pipe until End
 * closes the parent's end of it.
 */
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

// Another process that holds an exclusive lock on the path until this object ends.
class OtherProcessLock {
public:
    explicit OtherProcessLock(const std::filesystem::path& path) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe failed");
        _child = ::fork();
        if (_child < 0) throw std::runtime_error("fork failed");
        if (_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // O_RDONLY creates nothing, so a missing path counts as not locked. LOCK_NB makes a
            // lock held elsewhere fail at once instead of hanging the constructor.
            const int fd = ::open(path.c_str(), O_RDONLY);
            const char locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            if (::write(ready[1], &locked, 1) != 1) ::_exit(2);
            char ignored;
            while (::read(release[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        _release = release[1];
        char locked = 0;
        const bool told = ::read(ready[0], &locked, 1) == 1;
        ::close(ready[0]);
        if (!told || !locked) {
            // A constructor that throws gets no destructor call, so the child is reaped here.
            End();
            throw std::runtime_error("the other process could not lock " + path.string());
        }
    }
    ~OtherProcessLock() { End(); }
    OtherProcessLock(const OtherProcessLock&) = delete;
    OtherProcessLock& operator=(const OtherProcessLock&) = delete;

    // Ends the other process, and with it the lock.
    void End() {
        // Lets a test call End early and the destructor call it again.
        if (_child <= 0) return;
        ::close(_release);
        int status = 0;
        ::waitpid(_child, &status, 0);
        _child = -1;
    }

private:
    pid_t _child = -1;
    int _release = -1;
};
