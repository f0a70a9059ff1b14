#pragma once

#include "core/Types.h"

#include <QByteArray>
#include <functional>
#include <vector>

// Pictures of the copied elements offered beside the private format, for other programs. Each
// is drawn when a reader first asks for it, so that a copy costs little however large; an empty
// answer means it could not be drawn. One left empty is not offered.
struct CClipboardPictures {
    std::function<QByteArray()> m_pfnPng;
    std::function<QByteArray()> m_pfnSvg;
    // A picture was left out because the copy is too large to draw in time.
    bool m_bSkippedForSize = false;

    bool IsEmpty() const { return !m_pfnPng && !m_pfnSvg; }
};

// The clipboard as a document's commands use it: the bytes of the editor's private format.
// The window framework installs the system clipboard; without one nothing is offered, so
// nothing can be pasted, and a copy goes nowhere.
class CClipboardStore {
public:
    virtual ~CClipboardStore() = default;

    // Replaces the whole clipboard with these bytes under the private format alone.
    virtual void SetData(const std::vector<BYTE>& data) = 0;
    // The same with pictures beside it; a clipboard that holds no pictures keeps the bytes.
    virtual void SetDataWithPictures(const std::vector<BYTE>& data, const CClipboardPictures&) {
        SetData(data);
    }
    // TRUE when the clipboard currently offers the private format.
    virtual BOOL IsFormatAvailable() = 0;
    // The bytes under the private format; FALSE, with rData empty, when it is not offered.
    virtual BOOL GetData(std::vector<BYTE>& rData) = 0;

    static void Install(CClipboardStore* pStore);
    // The installed clipboard's answers, or none.
    static void Put(const std::vector<BYTE>& data);
    static void Put(const std::vector<BYTE>& data, const CClipboardPictures& pictures);
    static BOOL IsAvailable();
    static BOOL Take(std::vector<BYTE>& rData);
};
