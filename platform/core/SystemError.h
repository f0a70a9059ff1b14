#pragma once

#include <QString>

// The reason a system call failed, in the user's language. Errors a user can act on (a full
// disk, a missing folder, no permission) have their own text; the rest fall back to the
// system's description.
QString DescribeSystemError(int nErrno);
