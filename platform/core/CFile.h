#pragma once

#include "core/Types.h"

#include <cstddef>

// A byte stream an archive reads from or writes to.
class CFile {
public:
    virtual ~CFile() = default;
    // Returns the number of bytes read, fewer only at the end of the data.
    virtual std::size_t Read(void* pBuf, std::size_t nCount) = 0;
    virtual void Write(const void* pBuf, std::size_t nCount) = 0;
    // Bytes left to read from the current position.
    virtual std::size_t GetRemaining() const = 0;
};
