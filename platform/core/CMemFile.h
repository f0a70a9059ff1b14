/*
 * Declares a byte stream held in memory, with one position shared by reading and writing.
 */
#pragma once

#include "core/CFile.h"

#include <QByteArray>
#include <vector>

// A growable memory file: archives, snapshots and clipboard data all go through one.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}
    CMemFile(const void* pData, std::size_t nSize);

    std::size_t Read(void* pBuf, std::size_t nCount) override;
    void Write(const void* pBuf, std::size_t nCount) override;
    // The subtraction cannot wrap because the position never passes the end of the data.
    std::size_t GetRemaining() const override { return m_data.size() - m_nPos; }

    std::size_t GetLength() const { return m_data.size(); }
    std::size_t GetPosition() const { return m_nPos; }
    void SeekToBegin() { m_nPos = 0; }
    // Refers to the live buffer, so a later Write or Detach changes what the caller sees;
    // ToByteArray makes a copy.
    const std::vector<BYTE>& GetData() const { return m_data; }
    std::vector<BYTE> Detach();
    QByteArray ToByteArray() const;

private:
    std::vector<BYTE> m_data;
    std::size_t m_nPos = 0;
};
