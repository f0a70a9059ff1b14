#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;
class QTimer;

// Hands the documents the desktop asks for to the editor that already runs for this user.
// The editor started from the desktop entry listens on a Unix-domain socket in the user's
// runtime folder; a later start from the desktop entry sends its files there and exits.
//
// One request per connection: "TESSERA-OPEN 1\n", each absolute path in UTF-8 and "\n", then
// an empty line. The listener answers "OK\n" once it has accepted the request; anything
// malformed is dropped without an answer. A request without paths only raises the editor.
class CInstanceChannel : public QObject {
    Q_OBJECT

public:
    // Receives the paths of one request in order; empty means "raise the window".
    using OpenHandler = std::function<void(const QStringList& paths)>;

    static constexpr int CHANNEL_MAX_PATHS = 64;
    static constexpr int CHANNEL_MAX_BYTES = 64 * 1024;
    static constexpr int CHANNEL_TIMEOUT_MS = 2000;

    // strFolder holds the socket; it must be ours and writable by nobody else.
    explicit CInstanceChannel(QString strFolder = DefaultFolder());
    ~CInstanceChannel() override;

    // The user's runtime folder.
    static QString DefaultFolder();
    static QString SocketPath(const QString& strFolder);

    // Removes the desktop entry's flag when it comes first; TRUE when it was there.
    static bool TakeDesktopFlag(int& argc, char** argv);

    // Sends the paths (made absolute here) to the listener of strFolder, in as many requests
    // as the limits need; an empty list asks it to raise its window. Gives up after
    // CHANNEL_TIMEOUT_MS. FALSE when no listener took every request: the caller then starts
    // the editor itself.
    static bool Forward(const QString& strFolder, const QStringList& paths);

    // Becomes the listener, replacing a socket that nobody listens on. FALSE when another
    // editor listens already or the folder or socket path is not safe to use.
    bool Listen(OpenHandler onOpen);
    bool IsListening() const { return m_fdListen >= 0; }

    // Whose connections are accepted: ours, unless a test needs a stranger.
    void SetTrustedUid(uid_t uid) { m_uidTrusted = uid; }

private:
    struct Connection;

    void OnAcceptReady();
    void OnConnectionReadable(Connection* pConnection);
    void DropConnection(Connection* pConnection);
    void Deliver();
    void Close();

    QString m_strFolder;
    uid_t m_uidTrusted;
    int m_fdListen = -1;
    dev_t m_devSocket = 0;
    ino_t m_inoSocket = 0;
    QSocketNotifier* m_pAcceptNotifier = nullptr;
    std::vector<std::unique_ptr<Connection>> m_connections;
    OpenHandler m_onOpen;
    std::deque<QStringList> m_pending;
    bool m_bDelivering = false;
};
