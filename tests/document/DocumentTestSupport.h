#pragma once

#include "core/CClipboardStore.h"
#include "core/CDocument.h"
#include "core/CList.h"
#include "core/CMemFile.h"
#include "core/CPoint.h"
#include "core/CViewBase.h"
#include "document/CTesseraDoc.h"
#include "document/CTesseraViewBase.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <initializer_list>
#include <string>
#include <vector>

// A document that reads its settings from a private folder, never from beside the test program.
class CTestDoc : public CTesseraDoc {
public:
    explicit CTestDoc(const QString& strIniPath) : CTesseraDoc(strIniPath) {
        // Test documents are locals or members, so closing one must not make it delete itself.
        m_bAutoDelete = FALSE;
    }
};

inline std::vector<BYTE> FileBytes(CTesseraDoc& doc) {
    CMemFile file;
    doc.WriteDocument(&file);
    return file.GetData();
}

inline std::vector<BYTE> Bytes(std::initializer_list<int> bytes) {
    std::vector<BYTE> out;
    for (int b : bytes) {
        // Takes ints so that lists can be written without casts; only the low 8 bits are kept.
        out.push_back(static_cast<BYTE>(b));
    }
    return out;
}

inline void Append(std::vector<BYTE>& out, const std::vector<BYTE>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

inline void AppendText(std::vector<BYTE>& out, const std::string& str) {
    out.insert(out.end(), str.begin(), str.end());
}

inline void AppendWord(std::vector<BYTE>& out, unsigned w) {
    // Low byte first: 0x1234 becomes 34 12. Higher bits are dropped.
    out.push_back(static_cast<BYTE>(w & 0xFF));
    out.push_back(static_cast<BYTE>((w >> 8) & 0xFF));
}

inline void AppendDword(std::vector<BYTE>& out, unsigned long long dw) {
    // Writes the low 32 bits: 1 becomes 01 00 00 00, and a negative argument such as -1 becomes
    // four FF bytes.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<BYTE>((dw >> (8 * i)) & 0xFF));
    }
}

inline CList<CPoint> Points(std::initializer_list<CPoint> points) {
    CList<CPoint> list;
    for (const CPoint& pt : points) {
        list.AddTail(pt);
    }
    return list;
}

// A clipboard in memory, installed for its lifetime: the document's tests need no system one.
class CMemoryClipboard : public CClipboardStore {
public:
    CMemoryClipboard() { CClipboardStore::Install(this); }
    // Leaves no clipboard installed rather than the one before, so two of these should not
    // overlap. Copying is ruled out because the installed address is that of this very object.
    ~CMemoryClipboard() override { CClipboardStore::Install(nullptr); }
    CMemoryClipboard(const CMemoryClipboard&) = delete;
    CMemoryClipboard& operator=(const CMemoryClipboard&) = delete;

    void SetData(const std::vector<BYTE>& data) override {
        m_data = data;
        m_bOffered = true;
    }
    BOOL IsFormatAvailable() override { return m_bOffered ? TRUE : FALSE; }
    BOOL GetData(std::vector<BYTE>& rData) override {
        // With nothing offered the caller's buffer is emptied and the result is FALSE. The
        // separate flag lets empty data still count as offered.
        rData = m_bOffered ? m_data : std::vector<BYTE>();
        return IsFormatAvailable();
    }

    std::vector<BYTE> m_data;
    bool m_bOffered = false;
};

// Records what the document asks of its views.
class CFakeView : public CViewBase, public CTesseraViewBase {
public:
    CFakeView() = default;
    CFakeView(const CFakeView&) = delete;
    CFakeView& operator=(const CFakeView&) = delete;
    // Leaves the document's list as a window's view does.
    ~CFakeView() override {
        if (m_pDocument) {
            m_pDocument->RemoveView(this);
        }
    }
    void SetDocument(CDocument* pDocument) override { m_pDocument = pDocument; }
    void OnDocumentUpdate(CViewBase*, LPARAM, CObject*) override { ++m_nUpdates; }
    void ResetToSelection() override {
        ++m_nResets;
        // Stands for an empty selection, which differs from the -1 of a view that was never asked.
        m_nSelected = 0;
    }
    void SelectElements(const CIconList& icons, const CLinkList& links,
                        const CCommentList& comments, const CFreeLineList& freeLines) override {
        m_nSelected =
            icons.GetCount() + links.GetCount() + comments.GetCount() + freeLines.GetCount();
    }
    void CopySelection(CElementLists*) override {}
    void SetCanvasSize(CSize sizeCanvas) override { m_sizeCanvas = sizeCanvas; }

    CDocument* m_pDocument = nullptr;
    // An impossible size, so a test can see whether SetCanvasSize was called at all.
    CSize m_sizeCanvas{-1, -1};
    int m_nResets = 0;
    int m_nUpdates = 0;
    int m_nSelected = -1;
};
