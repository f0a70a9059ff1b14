#pragma once

#include <QString>
#include <vector>

// What an import did not take, line by line, with why; shown after an import and printed by
// the headless command.
class CImportReport {
public:
    struct CEntry {
        int nLine = 0; // 0: about the whole text
        QString strReason;
    };

    // Adds one entry; a line already reported keeps its first reason, and after a great many
    // entries only their number grows.
    void Add(int nLine, const QString& strReason);
    // Lines are counted from further up: a diagram read out of a larger text.
    void SetLineOffset(int nOffset) { m_nOffset = nOffset; }
    const std::vector<CEntry>& Entries() const { return m_entries; }
    int Count() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    // One entry a line: "line 12: skinparam is not imported".
    QString Text() const;

    static constexpr int MAX_LISTED = 1000;

private:
    std::vector<CEntry> m_entries;
    int m_nCount = 0;
    int m_nLastLine = -1;
    int m_nOffset = 0;
};
