/*
 * Maps a file as memory that several processes see, and guards it with an flock on the same
 * descriptor. open() has to succeed before lock() or data() is of use. The lock is advisory: it
 * holds back only those who also call lock(), not reads or writes through data(). A failing step
 * leaves its errno value in m_error, and the destructor releases whatever was acquired.
 */
#include "platform/SharedBlockFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

SharedBlockFile::~SharedBlockFile()
{
    if (m_locked)
        unlock();
    if (m_data)
        ::munmap(m_data, size_t(m_size));
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SharedBlockFile::open(const QString &path, int size, bool *created)
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_error = errno;
        return false;
    }
    struct stat st;
    // Tests the opened descriptor, not the path, so the file checked is the one mapped even if the
    // name changes meanwhile.
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        m_error = EPERM;
        return false;
    }
    *created = st.st_size < size;
    // The file must reach full size before it is used: touching a mapped page wholly past its end
    // raises SIGBUS.
    if (*created && ::ftruncate(m_fd, size) != 0) {
        m_error = errno;
        return false;
    }
    void *mapped = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (mapped == MAP_FAILED) {
        m_error = errno;
        return false;
    }
    m_data = mapped;
    m_size = size;
    return true;
}

bool SharedBlockFile::lock(int timeoutMs)
{
    if (m_fd < 0)
        return false;
    QElapsedTimer timer;
    timer.start();
    // LOCK_NB makes flock return at once so that the loop can watch the clock. Even a timeout of 0
    // gets one try.
    forever {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = errno;
            return false;
        }
        if (timer.elapsed() >= timeoutMs) {
            m_error = ETIMEDOUT;
            return false;
        }
        QThread::msleep(2);
    }
}

void SharedBlockFile::unlock()
{
    if (m_fd >= 0 && m_locked)
        ::flock(m_fd, LOCK_UN);
    m_locked = false;
}

QString SharedBlockFile::errorString() const
{
    return QString::fromLocal8Bit(std::strerror(m_error));
}
