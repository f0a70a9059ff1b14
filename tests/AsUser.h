#pragma once

#include <sys/types.h>
#include <unistd.h>

// Runs a stretch of a root test as another user (effective ids only, so root comes back).
// IsActive is false when the process is not root, and the test should skip.
class CAsUser {
public:
    explicit CAsUser(uid_t nUid = OTHER_UID) {
        if (::geteuid() != 0) {
            return;
        }
        m_bActive = ::setegid(nUid) == 0 && ::seteuid(nUid) == 0;
    }
    ~CAsUser() {
        if (m_bActive) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    CAsUser(const CAsUser&) = delete;
    CAsUser& operator=(const CAsUser&) = delete;

    bool IsActive() const { return m_bActive; }

    // A throwaway user and group that no one on the machine owns.
    static constexpr uid_t OTHER_UID = 12345;

private:
    bool m_bActive = false;
};
