#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Files that are no diagram and no settings file, under names that say otherwise: a sparse
// file of 30 GB (no disk space used), a FIFO no one writes into and a link to /dev/zero.
class CHostileFiles {
public:
    explicit CHostileFiles(const QString& strExtension = QStringLiteral(".cdg")) {
        m_strHuge = m_dir.filePath(QStringLiteral("huge") + strExtension);
        m_strFifo = m_dir.filePath(QStringLiteral("fifo") + strExtension);
        m_strZero = m_dir.filePath(QStringLiteral("zero") + strExtension);
        QFile huge(m_strHuge);
        m_bReady = huge.open(QIODevice::WriteOnly) && huge.resize(qint64(30) << 30);
        huge.close();
        m_bReady = m_bReady && ::mkfifo(QFile::encodeName(m_strFifo).constData(), 0600) == 0 &&
                   QFile::link(QStringLiteral("/dev/zero"), m_strZero);
    }

    bool IsReady() const { return m_bReady; }
    const QString& Huge() const { return m_strHuge; }
    const QString& Fifo() const { return m_strFifo; }
    const QString& Zero() const { return m_strZero; }
    std::vector<QString> All() const { return {m_strHuge, m_strFifo, m_strZero}; }

    // Runs fn and says whether it ended within the time. A read that still waits on the FIFO
    // by then is released by opening the FIFO for writing, so a failing test ends too.
    template <class F>
    bool EndsWithin(F fn, std::chrono::seconds timeout = std::chrono::seconds(5)) {
        std::mutex mutex;
        std::condition_variable done;
        bool bDone = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!done.wait_for(lock, timeout, [&] { return bDone; })) {
                ReleaseFifo();
            }
        });
        // Stopped and joined however fn ends, an exception included.
        struct CStop {
            ~CStop() {
                {
                    std::lock_guard<std::mutex> lock(rMutex);
                    rbDone = true;
                }
                rDone.notify_one();
                rWatchdog.join();
            }
            std::mutex& rMutex;
            bool& rbDone;
            std::condition_variable& rDone;
            std::thread& rWatchdog;
        } stop{mutex, bDone, done, watchdog};
        const auto start = std::chrono::steady_clock::now();
        fn();
        return std::chrono::steady_clock::now() - start < timeout;
    }

private:
    void ReleaseFifo() const {
        const int fd = ::open(QFile::encodeName(m_strFifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    }

    QTemporaryDir m_dir;
    QString m_strHuge;
    QString m_strFifo;
    QString m_strZero;
    bool m_bReady = false;
};
