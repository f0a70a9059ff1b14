/*
 * Implements the memory file's copying in and out of a byte vector around one shared position.
 * Reads and writes both start at that position and advance it, so data just written can be read
 * only after SeekToBegin.
 */
#include "core/CMemFile.h"

#include <algorithm>
#include <cstring>

CMemFile::CMemFile(const void* pData, std::size_t nSize)
    : m_data(static_cast<const BYTE*>(pData), static_cast<const BYTE*>(pData) + nSize) {}

std::size_t CMemFile::Read(void* pBuf, std::size_t nCount) {
    // A request past the end is shortened: with 10 bytes stored and position 8, asking for 5
    // copies 2.
    std::size_t n = std::min(nCount, m_data.size() - m_nPos);
    if (n > 0) {
        std::memcpy(pBuf, m_data.data() + m_nPos, n);
        m_nPos += n;
    }
    return n;
}

void CMemFile::Write(const void* pBuf, std::size_t nCount) {
    if (nCount == 0) {
        return;
    }
    const BYTE* p = static_cast<const BYTE*>(pBuf);
    // Bytes under the position are replaced first and only the rest is appended: 10 stored,
    // position 8, writing 5 overwrites 2 and adds 3.
    std::size_t nOverwrite = std::min(nCount, m_data.size() - m_nPos);
    if (nOverwrite > 0) {
        std::memcpy(m_data.data() + m_nPos, p, nOverwrite);
    }
    // Appending through insert grows the buffer geometrically without zero-filling it first.
    m_data.insert(m_data.end(), p + nOverwrite, p + nCount);
    m_nPos += nCount;
}

std::vector<BYTE> CMemFile::Detach() {
    std::vector<BYTE> data;
    data.swap(m_data);
    m_nPos = 0;
    return data;
}

QByteArray CMemFile::ToByteArray() const {
    return QByteArray(reinterpret_cast<const char*>(m_data.data()),
                      static_cast<qsizetype>(m_data.size()));
}
