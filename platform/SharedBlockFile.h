#pragma once

#include <QString>

// A small block of memory shared by the processes of one user: a file in a private folder, mapped
// into each process, with an exclusive lock whose every wait is bounded.
class SharedBlockFile
{
public:
    SharedBlockFile() = default;
    ~SharedBlockFile();
    SharedBlockFile(const SharedBlockFile &) = delete;
    SharedBlockFile &operator=(const SharedBlockFile &) = delete;

    // Opens or creates the file (mode 0600, never through a link) and maps `size` bytes of it.
    // Refuses a file that belongs to another user. `created` tells whether the bytes were new
    // (all zero).
    bool open(const QString &path, int size, bool *created);
    void *data() const { return m_data; }

    // Takes the lock within the time given; false when it could not be had.
    bool lock(int timeoutMs);
    void unlock();

    int error() const { return m_error; }
    QString errorString() const;

private:
    int m_fd = -1;
    void *m_data = nullptr;
    int m_size = 0;
    bool m_locked = false;
    int m_error = 0;
};
