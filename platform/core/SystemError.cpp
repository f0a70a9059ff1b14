/*
 * Turns an errno value into a sentence for the user. Common file and disk errors have fixed
 * Japanese texts, some shared by two codes; the rest use the C library's own text.
 */
#include "core/SystemError.h"

#include <cerrno>
#include <cstring>

QString DescribeSystemError(int nErrno) {
    switch (nErrno) {
    case ENOSPC:
        return QString::fromUtf8("ディスクの空き領域が不足しています。");
    case EDQUOT:
        return QString::fromUtf8("ディスクの使用量の上限を超えました。");
    case EACCES:
    case EPERM:
        return QString::fromUtf8("アクセスが拒否されました。");
    case EROFS:
        return QString::fromUtf8("読み取り専用のファイルシステムです。");
    case ENOENT:
        return QString::fromUtf8("ファイルまたはフォルダーが見つかりません。");
    case ENOTDIR:
        return QString::fromUtf8("パスの途中にフォルダーでないものがあります。");
    case EISDIR:
        return QString::fromUtf8("フォルダーです。");
    case ENAMETOOLONG:
        return QString::fromUtf8("ファイル名が長すぎます。");
    case ELOOP:
        return QString::fromUtf8("シンボリックリンクが多すぎます。");
    case EIO:
        return QString::fromUtf8("入出力エラーが発生しました。");
    case ENOMEM:
        return QString::fromUtf8("メモリが不足しています。");
    case EFBIG:
        return QString::fromUtf8("ファイルが大きすぎます。");
    case EMFILE:
    case ENFILE:
        return QString::fromUtf8("開いているファイルが多すぎます。");
    // Zero is not an error number; here it selects the text for a write that stored only part of
    // the data.
    case 0:
        return QString::fromUtf8("ファイルの一部しか書き込めませんでした。");
    default:
        // strerror answers in the process locale, so the bytes are decoded as local text and may
        // not be Japanese.
        return QString::fromLocal8Bit(std::strerror(nErrno));
    }
}
