#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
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
    // Unblocks a reader that opened the FIFO without O_NONBLOCK, so a failing test ends.
    ~CHostileFiles() { ReleaseFifo(); }

    bool IsReady() const { return m_bReady; }
    const QString& Huge() const { return m_strHuge; }
    const QString& Fifo() const { return m_strFifo; }
    const QString& Zero() const { return m_strZero; }
    std::vector<QString> All() const { return {m_strHuge, m_strFifo, m_strZero}; }

    // Runs fn on another thread and says whether it ended within the time; a FIFO a read
    // still waits on is then opened for writing and closed, which ends the wait.
    template <class F>
    bool EndsWithin(F fn, std::chrono::seconds timeout = std::chrono::seconds(5)) {
        auto done = std::async(std::launch::async, std::move(fn));
        if (done.wait_for(timeout) == std::future_status::ready) {
            return true;
        }
        ReleaseFifo();
        done.wait();
        return false;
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
