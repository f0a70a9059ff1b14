/*
 * Keeps a drawing surface's state, turns logical coordinates into device ones and hands each
 * primitive to a back end. Selected objects are copied, and the drawing calls pass those copies in
 * m_attrs, which ApplyScale rebuilds from the unscaled pen and font when the zoom changes. Text
 * takes a longer path: DrawText splits it into lines, MeasureLine sizes them in logical units from
 * a table, and PaintLine passes on those that meet the clip. Font metrics are built on first use,
 * so whatever changes the font or scale must drop the cached values that depend on it.
 */
#include "surface/CDC.h"

#include "surface/CRasterBackEnd.h"
#include "surface/LongLine.h"

#include <algorithm>
#include <climits>
#include <utility>

CDC::CDC(QImage* pImage) : CDC(std::make_unique<CRasterBackEnd>(pImage), nullptr) {}

CDC::CDC(CDrawBackEnd& backEnd) : CDC(nullptr, &backEnd) {}

// Both public constructors end here with either an owned or a lent back end, and only the owned
// one is destroyed with the surface. The initialisers read one another, so m_pOwnBackEnd,
// m_pBackEnd and m_pImage must stay declared in that order.
CDC::CDC(std::unique_ptr<CDrawBackEnd> pOwnBackEnd, CDrawBackEnd* pBackEnd)
    : m_pOwnBackEnd(std::move(pOwnBackEnd)),
      m_pBackEnd(m_pOwnBackEnd ? m_pOwnBackEnd.get() : pBackEnd), m_pImage(m_pBackEnd->GetImage()),
      m_pPen(&m_stockPen), m_pBrush(&m_stockBrush), m_pFont(&m_stockFont) {
    // The stock objects must count as created: callers get them back from SelectObject as the
    // previous selection, and selecting them again would otherwise be refused.
    m_stockPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_stockBrush.CreateSolidBrush(RGB(255, 255, 255));
    m_stockFont.CreatePointFont(DEFAULT_FONT_TENTHS, DEFAULT_FONT_FACE);
    m_attrs.m_pen = m_stockPen;
    m_attrs.m_brush = m_stockBrush;
    m_attrs.m_font = m_stockFont;
    m_logPen = m_stockPen;
    m_logFont = m_stockFont;
}

CDC::~CDC() = default;

CPoint CDC::SetViewportOrg(int x, int y) {
    CPoint prev = m_ptViewportOrg;
    m_ptViewportOrg = CPoint(x, y);
    return prev;
}

// Zero and negative terms become 1. The upper bound also keeps an int coordinate times a term,
// about 2e15 at most, well inside 64 bits. The fraction is not reduced, but equal terms such as
// 3/3 are stored as 1/1 and switch scaling off.
void CDC::SetScale(int nNumerator, int nDenominator) {
    constexpr ll MAX_TERM = 1000000;
    m_nScaleNum = std::clamp<ll>(nNumerator, 1, MAX_TERM);
    m_nScaleDen = std::clamp<ll>(nDenominator, 1, MAX_TERM);
    m_bScaled = m_nScaleNum != m_nScaleDen;
    if (!m_bScaled) {
        m_nScaleNum = 1;
        m_nScaleDen = 1;
    }
    ApplyScale();
}

// Starts again from the logical pen and font, so successive zooms do not compound. The logical
// metrics and the measured extents stay, since they do not depend on the scale.
void CDC::ApplyScale() {
    m_attrs.m_pen = m_logPen;
    m_attrs.m_font = m_logFont;
    m_deviceMetrics.reset();
    m_nDeviceHeight = -1;
    if (!m_bScaled) {
        return;
    }
    // Rounds down: a pen of width 5 at 3/2 becomes 15 / 2 = 7, and one of width 3 at 1/4 would be
    // 0 and is held at 1.
    if (m_logPen.m_nWidth > 1) {
        m_attrs.m_pen.m_nWidth =
            static_cast<int>(std::max<ll>(1, m_logPen.m_nWidth * m_nScaleNum / m_nScaleDen));
    }
    QFont& font = m_attrs.m_font.m_font;
    if (font.pixelSize() > 0) {
        // Rounds to the nearest pixel by doubling both sides: 19 pixels at 1/2 give (38 + 2) / 4 =
        // 10.
        const ll nPixels = (2 * font.pixelSize() * m_nScaleNum + m_nScaleDen) / (2 * m_nScaleDen);
        font.setPixelSize(static_cast<int>(std::clamp<ll>(nPixels, 1, 4000)));
    }
}

CPoint CDC::LPtoDP(CPoint pt) const {
    const CDevicePoint d = ToDevice(pt.x, pt.y);
    return CPoint(static_cast<int>(std::clamp<ll>(d.x, INT_MIN, INT_MAX)),
                  static_cast<int>(std::clamp<ll>(d.y, INT_MIN, INT_MAX)));
}

CPoint CDC::DPtoLP(CPoint pt) const {
    // The last logical point whose pixel starts at or before d.
    auto toLogical = [this](ll d) {
        // Inverts the rounding down of ScaleCoord. At 3/2, d = 4 gives p = 9 and q = 3, and point
        // 3 maps back to pixel 4 while point 4 maps to 6. Division truncates towards zero, so a
        // negative p with a remainder needs one less: d = -1 gives p = -1 and the answer -1.
        const ll p = (d + 1) * m_nScaleDen - 1;
        const ll q = p / m_nScaleNum;
        return std::clamp<ll>((p % m_nScaleNum != 0 && p < 0) ? q - 1 : q, INT_MIN, INT_MAX);
    };
    return CPoint(static_cast<int>(toLogical(static_cast<ll>(pt.x) - m_ptViewportOrg.x)),
                  static_cast<int>(toLogical(static_cast<ll>(pt.y) - m_ptViewportOrg.y)));
}

// The pointer is kept only to be returned later; drawing uses the copies. A pen that is created
// anew while selected therefore draws as before until it is selected again.
CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen == nullptr || !pPen->IsCreated()) {
        return nullptr;
    }
    CPen* prev = m_pPen;
    m_pPen = pPen;
    m_logPen = *pPen;
    m_attrs.m_pen = *pPen;
    if (m_bScaled && pPen->m_nWidth > 1) {
        m_attrs.m_pen.m_nWidth =
            static_cast<int>(std::max<ll>(1, pPen->m_nWidth * m_nScaleNum / m_nScaleDen));
    }
    return prev;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (pBrush == nullptr || !pBrush->IsCreated()) {
        return nullptr;
    }
    CBrush* prev = m_pBrush;
    m_pBrush = pBrush;
    m_attrs.m_brush = *pBrush;
    return prev;
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont == nullptr || !pFont->IsCreated()) {
        return nullptr;
    }
    CFont* prev = m_pFont;
    m_pFont = pFont;
    m_logFont = *pFont;
    // These belong to the old font. LineHeight and PaintLine take -1 as the sign to ask the
    // metrics again.
    m_metrics.reset();
    m_nLineHeight = -1;
    m_nDeviceHeight = -1;
    // ApplyScale reads m_logFont, so that must be set first.
    if (m_bScaled) {
        ApplyScale();
    } else {
        m_attrs.m_font = *pFont;
    }
    // The surface's own table is keyed by the text alone, so extents of the old font would be
    // taken for the new one. It is cleared even while a cache is lent, because SetMeasureCache can
    // return to it.
    m_measured.clear();
    m_pMeasureTable = nullptr;
    return prev;
}

COLORREF CDC::SetTextColor(COLORREF cr) {
    COLORREF prev = m_attrs.m_crText;
    m_attrs.m_crText = cr;
    return prev;
}

COLORREF CDC::SetBkColor(COLORREF cr) {
    COLORREF prev = m_attrs.m_crBk;
    m_attrs.m_crBk = cr;
    return prev;
}

// A refused mode changes nothing and returns 0, which is neither of the two modes.
int CDC::SetBkMode(int nBkMode) {
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE) {
        return 0;
    }
    int prev = m_attrs.m_nBkMode;
    m_attrs.m_nBkMode = nBkMode;
    return prev;
}

int CDC::SetROP2(int nDrawMode) {
    if (nDrawMode != R2_COPYPEN && nDrawMode != R2_NOT) {
        return 0;
    }
    int prev = m_attrs.m_nROP2;
    m_attrs.m_nROP2 = nDrawMode;
    return prev;
}

// The result points into m_devicePoints and holds only until the next call that refills it. The
// count must not be negative; the callers check it first.
const CDevicePoint* CDC::ToDevice(const CPoint* lpPoints, int nCount) {
    m_devicePoints.resize(static_cast<std::size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        m_devicePoints[static_cast<std::size_t>(i)] = ToDevice(lpPoints[i].x, lpPoints[i].y);
    }
    return m_devicePoints.data();
}

COLORREF CDC::GetPixel(int x, int y) const {
    return m_pBackEnd->GetPixel(x, y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF cr) {
    return m_pBackEnd->SetPixel(x, y, cr);
}

// ---- lines ----

CPoint CDC::MoveTo(int x, int y) {
    CPoint prev = m_ptCurrent;
    m_ptCurrent = CPoint(x, y);
    // A new path starts its dash pattern from the beginning.
    m_nDashPos = 0;
    return prev;
}

BOOL CDC::LineTo(int x, int y) {
    // The current position is kept in logical units and mapped only now, so a change of origin or
    // scale since MoveTo moves the start of the line too.
    CDevicePoint a = ToDevice(m_ptCurrent.x, m_ptCurrent.y);
    CDevicePoint b = ToDevice(x, y);
    // The back end needs the position at the start of this line, so it is saved before the
    // advance. A line from (0, 0) to (10, 4) in device pixels advances the pattern by 10.
    ll nDashPos = m_nDashPos;
    m_nDashPos += DashSteps(a, b);
    m_pBackEnd->Line(m_attrs, a, b, nDashPos);
    m_ptCurrent = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* lpPoints, int nCount) {
    if (lpPoints == nullptr || nCount < 2) {
        return FALSE;
    }
    const CDevicePoint* pPoints = ToDevice(lpPoints, nCount);
    // The pattern runs on from the path's end, as it does after LineTo.
    m_nDashPos = 0;
    for (int i = 1; i < nCount; ++i) {
        m_nDashPos += DashSteps(pPoints[i - 1], pPoints[i]);
    }
    m_pBackEnd->Polyline(m_attrs, pPoints, nCount);
    return TRUE;
}

// ---- shapes ----

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    m_pBackEnd->Rectangle(m_attrs, ToDevice(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    m_pBackEnd->Ellipse(m_attrs, ToDevice(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    // Corner sizes are scaled from 0 and not from the box's edge, so equal corners stay equal
    // wherever the box lies.
    m_pBackEnd->RoundRect(m_attrs, ToDevice(x1, y1, x2, y2), ScaleLength(0, x3),
                          ScaleLength(0, y3));
    return TRUE;
}

BOOL CDC::Polygon(const CPoint* lpPoints, int nCount) {
    if (lpPoints == nullptr || nCount < 2) {
        return FALSE;
    }
    m_pBackEnd->Polygon(m_attrs, ToDevice(lpPoints, nCount), nCount);
    return TRUE;
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    if (pRgn == nullptr || !pRgn->IsCreated() || pBrush == nullptr || !pBrush->IsCreated()) {
        return FALSE;
    }
    // A null brush paints nothing, which counts as success.
    if (pBrush->m_bNull) {
        return TRUE;
    }
    const QPolygon& polygon = pRgn->m_polygon;
    int nCount = static_cast<int>(polygon.size());
    m_devicePoints.resize(static_cast<std::size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        m_devicePoints[static_cast<std::size_t>(i)] = ToDevice(polygon[i].x(), polygon[i].y());
    }
    m_pBackEnd->FillRegion(m_attrs, m_devicePoints.data(), nCount, pRgn->m_nFillMode,
                           pBrush->m_crColor);
    return TRUE;
}

void CDC::FillSolidRect(const CRect& rc, COLORREF cr) {
    // The colour stays behind as the background colour, so opaque text drawn afterwards uses it.
    m_attrs.m_crBk = cr;
    m_pBackEnd->SolidFill(ToDevice(rc.left, rc.top, rc.right, rc.bottom), cr, R2_COPYPEN, nullptr);
}

void CDC::FillDeviceRect(const CRect& rcDevice, COLORREF cr, const CRect* pClip) {
    m_pBackEnd->SolidFill(CDeviceRect{rcDevice.left, rcDevice.top, rcDevice.right, rcDevice.bottom},
                          cr, m_attrs.m_nROP2, pClip);
}

// ---- text ----

CSize CDC::MeasureLine(const CString& line) {
    if (line.IsEmpty()) {
        return CSize(0, LineHeight());
    }
    std::unordered_map<std::string, CSize>* pTable = &m_measured;
    std::size_t nMax = 4096;
    if (m_pMeasureCache) {
        // The table pointer is kept between calls and trusted only while the cache's generation is
        // the one it was fetched under.
        if (!m_pMeasureTable || m_nMeasureGeneration != m_pMeasureCache->GetGeneration()) {
            // The key names family, size and style: one table per font description.
            m_pMeasureTable = &m_pMeasureCache->TableFor(m_logFont.m_font);
            m_nMeasureGeneration = m_pMeasureCache->GetGeneration();
        }
        pTable = m_pMeasureTable;
        nMax = CTextMeasureCache::MAX_ENTRIES_PER_FONT;
    }
    // A line of millions of characters is not copied into the table.
    const bool bLong = IsLongLine(line.Bytes());
    std::string strLongKey;
    if (bLong) {
        strLongKey = LongLineKey(line.Bytes());
    }
    const std::string& key = bLong ? strLongKey : line.Bytes();
    auto it = pTable->find(key);
    if (it != pTable->end()) {
        return it->second;
    }
    if (m_pMeasureCache && m_pMeasureCache->IsGathering() && !bLong) {
        // Laid out with no width for now; shaped later with all the others.
        const CSize guess(0, LineHeight());
        if (pTable->size() < nMax) {
            // The cache is given a pointer to the entry itself. Such pointers survive a rehash of
            // the map but not a clear, which is why the clearing below is skipped while gathering.
            // A full table still returns the guess but notes nothing.
            m_pMeasureCache->NoteMissing(pTable, &*pTable->emplace(line.Bytes(), guess).first);
        }
        return guess;
    }
    // A gathering cache's noted entries are shaped where they stand: its table is not cleared.
    if (pTable->size() >= nMax && !(m_pMeasureCache && m_pMeasureCache->IsGathering())) {
        pTable->clear();
    }
    CSize size(bLong ? LineWidth(m_logFont.m_font, line.Bytes())
                     : Metrics().horizontalAdvance(line.ToUnicode()),
               LineHeight());
    pTable->emplace(key, size);
    return size;
}

void CDC::SetMeasureCache(CTextMeasureCache* pCache) {
    m_pMeasureCache = pCache;
    m_pMeasureTable = nullptr;
}

CSize CDC::GetTextExtent(const CString& str) {
    return MeasureLine(str);
}

// Every line is measured, even one outside the clip, because the returned height, in logical
// units, counts them all.
int CDC::DrawText(const CString& str, const CRect& rc, UINT nFormat) {
    const std::string& bytes = str.Bytes();
    std::size_t n = bytes.size();
    if (n == 0) {
        return 0;
    }
    CDeviceRect clip{0, 0, 0, 0};
    const CRect rcDevice = m_pBackEnd->GetDeviceRect();
    if (!rcDevice.IsRectEmpty()) {
        clip = CDeviceRect{rcDevice.left, rcDevice.top, rcDevice.right, rcDevice.bottom};
        if ((nFormat & DT_NOCLIP) == 0) {
            const CDeviceRect box = ToDevice(rc.left, rc.top, rc.right, rc.bottom);
            clip.left = std::max(clip.left, box.left);
            clip.top = std::max(clip.top, box.top);
            clip.right = std::min(clip.right, box.right);
            clip.bottom = std::min(clip.bottom, box.bottom);
        }
    }
    // Where the box misses the device area the edges cross; the maximum turns that into an empty
    // rectangle instead of an inverted one.
    CRect rcClip(static_cast<int>(clip.left), static_cast<int>(clip.top),
                 static_cast<int>(std::max(clip.left, clip.right)),
                 static_cast<int>(std::max(clip.top, clip.bottom)));
    ll y = rc.top;
    ll total = 0;
    std::size_t start = 0;
    auto drawLine = [&](std::size_t first, std::size_t len) {
        // A text of one line is drawn as it is, not copied.
        const std::optional<CString> piece =
            len == n ? std::nullopt
                     : std::optional<CString>(CString(bytes.data() + first, static_cast<int>(len)));
        const CString& line = piece ? *piece : str;
        CSize size = MeasureLine(line);
        // Centred in logical units, so that scrolling cannot move the text by a pixel.
        ll x = (nFormat & DT_CENTER) != 0 ? (static_cast<ll>(rc.left) + rc.right - size.cx) / 2
                                          : static_cast<ll>(rc.left);
        const CDevicePoint pt = ToDevice(x, y);
        ll dx = pt.x;
        ll dy = pt.y;
        CSize sizeDevice = size;
        if (m_bScaled) {
            const CDevicePoint end = ToDevice(x + size.cx, y + size.cy);
            sizeDevice = CSize(static_cast<int>(std::min<ll>(end.x - dx, INT_MAX)),
                               static_cast<int>(std::min<ll>(end.y - dy, INT_MAX)));
        }
        // Compared in 64 bits before the casts to int, which could wrap for a line far away. An
        // empty line has no width and is not painted, but still moves y on.
        if (sizeDevice.cx > 0 && dx < rcClip.right && dx + sizeDevice.cx > rcClip.left &&
            dy < rcClip.bottom && dy + sizeDevice.cy > rcClip.top) {
            PaintLine(static_cast<int>(dx), static_cast<int>(dy), line, sizeDevice, &rcClip);
        }
        y += size.cy;
        total += size.cy;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            drawLine(start, i - start);
            // CR LF counts as one break: "a\r\nb" draws one character at 0, skips the LF and goes
            // on at 3.
            if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // The rest after the last break; after a final break start equals n and nothing is added.
    if (start < n) {
        drawLine(start, n - start);
    }
    return static_cast<int>(std::min<ll>(total, INT_MAX));
}

void CDC::PaintLine(int x, int y, const CString& line, const CSize& size, const CRect* pClip) {
    // Ascent and height are fetched together and reused for later lines; only the height marks
    // them as stale.
    if (m_nDeviceHeight < 0) {
        const QFontMetrics& metrics = DeviceMetrics();
        m_nDeviceAscent = metrics.ascent();
        m_nDeviceHeight = metrics.height();
    }
    CTextCell cell;
    cell.x = x;
    cell.y = y;
    cell.size = size;
    cell.nAscent = m_nDeviceAscent;
    cell.nHeight = m_nDeviceHeight;
    cell.rcClip = pClip != nullptr ? *pClip : m_pBackEnd->GetDeviceRect();
    cell.bFitWidth = m_bScaled;
    m_pBackEnd->TextCell(m_attrs, cell, line);
}
