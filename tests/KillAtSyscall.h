#pragma once

#include <csignal>
#include <functional>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs fnWork in a forked child and kills it with SIGKILL as it enters its nKillAt-th system
// call that can change a file (opening, writing, syncing, renaming, linking, removing,
// truncating), counted from the start of fnWork. The kill lands before that call does
// anything, as a crash or a power cut between two calls would.
enum class EKillResult { killed, finished, failed, unsupported };

inline bool ChangesFiles(long nCall) {
    switch (nCall) {
    case SYS_open:
    case SYS_openat:
    case SYS_creat:
    case SYS_write:
    case SYS_writev:
    case SYS_pwrite64:
    case SYS_pwritev:
    case SYS_pwritev2:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_sync_file_range:
    case SYS_ftruncate:
    case SYS_truncate:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_link:
    case SYS_linkat:
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_fchmod:
    case SYS_fchown:
        return true;
    default:
        return false;
    }
}

// fnWork answers whether it succeeded; finished means it ran to the end before the kill.
inline EKillResult RunKilledAt(int nKillAt, const std::function<bool()>& fnWork) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        return EKillResult::unsupported;
    }
    if (pid == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(3);
        }
        ::raise(SIGSTOP);
        ::_exit(fnWork() ? 0 : 1);
    }
    int nStatus = 0;
    if (::waitpid(pid, &nStatus, 0) != pid || !WIFSTOPPED(nStatus)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &nStatus, 0);
        return EKillResult::unsupported;
    }
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
             reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int nSeen = 0;
    int nSignal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(long(nSignal))) != 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &nStatus, 0);
            return EKillResult::unsupported;
        }
        nSignal = 0;
        if (::waitpid(pid, &nStatus, 0) != pid) {
            return EKillResult::unsupported;
        }
        if (WIFEXITED(nStatus)) {
            return WEXITSTATUS(nStatus) == 0   ? EKillResult::finished
                   : WEXITSTATUS(nStatus) == 3 ? EKillResult::unsupported
                                               : EKillResult::failed;
        }
        if (WIFSIGNALED(nStatus)) {
            return EKillResult::failed;
        }
        if (WSTOPSIG(nStatus) != (SIGTRAP | 0x80)) {
            nSignal = WSTOPSIG(nStatus); // the child's own signal, delivered as it was
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info) <=
            0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &nStatus, 0);
            return EKillResult::unsupported;
        }
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY &&
            ChangesFiles(static_cast<long>(info.entry.nr)) && ++nSeen == nKillAt) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &nStatus, 0);
            return EKillResult::killed;
        }
    }
}
