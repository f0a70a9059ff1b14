#pragma once

#include <QString>

// Whether two paths name one file: the same device and inode, symbolic links followed, so a
// hard link or another spelling of the path counts too. False when either cannot be reached.
bool IsSameFile(const QString& strA, const QString& strB);
