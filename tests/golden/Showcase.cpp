#include "golden/Showcase.h"
#include "TesseraDocAccess.h"

#include "core/CException.h"
#include "core/CList.h"
#include "core/CMemFile.h"
#include "document/CTesseraDoc.h"
#include "document/DocumentTestSupport.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/IconKindTable.h"
#include "elements/LineStyles.h"
#include "headless/BitmapExport.h"
#include "links/CLinkLine.h"
#include "links/EndKinds.h"
#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <QFile>
#include <QFontInfo>
#include <algorithm>
#include <initializer_list>
#include <new>
#include <stdexcept>

namespace {

// The face the checked-in picture was drawn with: what the font map picks for "System" on a
// machine set up by tools/setup (fonts-ipafont-gothic).
constexpr const char* GOLDEN_FACE = "IPAPGothic";

CString Text(const char* pszUtf8) {
    return CString::FromUtf8(pszUtf8);
}

// Stands in for the editor's tools and property dialogs: each call is the one document
// operation the editor makes for that gesture, followed by the repaint the editor would do,
// because layout (icon sizes, link attachment) happens in the paint and later steps see it.
class CShowcaseEditor {
public:
    explicit CShowcaseEditor(CTesseraDoc& doc)
        : m_doc(doc),
          m_screen(doc.GetCanvasSize().cx, doc.GetCanvasSize().cy, QImage::Format_RGB32) {}

    // The canvas size of the settings command.
    void SetCanvas(int nWidth, int nHeight) {
        CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(nWidth, nHeight));
        m_screen = QImage(nWidth, nHeight, QImage::Format_RGB32);
        Repaint();
    }

    // The icon tools, with each tool's default name and compartment switch.
    CClassIcon* Icon(IconKind nKind, int x, int y) {
        const CIconKind& kind = IconKindOf(nKind);
        return Checked(m_doc.AddIcon(CString(kind.pszDefaultName), x, y, nKind,
                                     kind.bDefaultShow ? TRUE : FALSE));
    }

    // The class dialog (class, interface, actor): it starts from the icon's own values.
    void ClassProperties(CClassIcon* pIcon, const char* pszStereotype, const char* pszName,
                         const char* pszAttributes, const char* pszOperations,
                         COLORREF crColor = RGB(255, 255, 255)) {
        CClassIcon edited;
        edited.CopyPropertiesFrom(*pIcon);
        edited.m_strStereotype = Text(pszStereotype);
        edited.m_strName = Text(pszName);
        edited.m_strAttributes = Text(pszAttributes);
        edited.m_strOperations = Text(pszOperations);
        edited.m_crColor = crColor;
        SetIconProperties(pIcon, edited);
    }
    // The note, package and use case dialogs: the name and the colours, nothing else.
    void NameProperties(CClassIcon* pIcon, const char* pszName,
                        COLORREF crColor = RGB(255, 255, 255)) {
        CClassIcon edited;
        edited.CopyPropertiesFrom(*pIcon);
        edited.m_strName = Text(pszName);
        edited.m_crColor = crColor;
        SetIconProperties(pIcon, edited);
    }
    // The object dialog: object name and class name (kept as the stereotype).
    void ObjectProperties(CClassIcon* pIcon, const char* pszName, const char* pszClass) {
        CClassIcon edited;
        edited.CopyPropertiesFrom(*pIcon);
        edited.m_strName = Text(pszName);
        edited.m_strStereotype = Text(pszClass);
        SetIconProperties(pIcon, edited);
    }
    // The state dialog: stereotype and operations go back to the defaults.
    void StateProperties(CClassIcon* pIcon, const char* pszName, const char* pszAction = "",
                         BOOL bShowAction = FALSE) {
        CClassIcon edited;
        edited.m_nKind = pIcon->m_nKind;
        edited.m_strName = Text(pszName);
        edited.m_strAttributes = Text(pszAction);
        edited.m_bShowAttributes = bShowAction;
        SetIconProperties(pIcon, edited);
    }

    // The link tools: the end symbol goes to the first icon clicked.
    CLinkLine* Link(int nKind, int nStyle, CClassIcon* pFrom, CClassIcon* pTo,
                    std::initializer_list<CPoint> bends = {}) {
        return Checked(m_doc.AddLink(pFrom, pTo, Points(bends), nKind, nStyle));
    }
    // The link dialog: line style and the first end; the other end stays.
    void LinkProperties(CLinkLine* pLink, int nStyle, int nKindA, const CString& strTextA) {
        m_doc.SetLinkProperties(pLink, nStyle, nKindA, strTextA, pLink->GetKindB(),
                                pLink->GetTextB());
        Repaint();
    }
    void LinkStyle(CLinkLine* pLink, int nStyle) {
        LinkProperties(pLink, nStyle, pLink->GetKindA(), pLink->GetTextA());
    }

    // The text tool places "comment"; its dialog then gives the text and colours.
    CComment* Comment(int x, int y, const char* pszText, COLORREF crTextColor = RGB(0, 0, 0)) {
        CComment* pComment = Checked(m_doc.AddComment(CString("comment"), x, y));
        m_doc.SetCommentProperties(pComment, Text(pszText), RGB(255, 255, 255), crTextColor);
        Repaint();
        return pComment;
    }

    // The free-line tools: solid, an arrowhead at the end or none.
    CFreeLine* FreeLine(BOOL bArrowEnd, std::initializer_list<CPoint> points) {
        return Checked(m_doc.AddFreeLine(LINE_SOLID, FALSE, bArrowEnd, Points(points)));
    }
    void FreeLineProperties(CFreeLine* pFreeLine, int nStyle, BOOL bArrowStart) {
        m_doc.SetFreeLineProperties(pFreeLine, nStyle, bArrowStart, pFreeLine->m_bArrowEnd);
        Repaint();
    }

private:
    void SetIconProperties(CClassIcon* pIcon, const CClassIcon& edited) {
        m_doc.SetIconProperties(pIcon, &edited);
        Repaint();
    }

    // A document operation reports its failure and adds nothing; the showcase cannot do
    // without the element.
    template <class T> T* Checked(T* pElement) {
        if (!pElement) {
            throw std::runtime_error("the document refused a showcase element");
        }
        Repaint();
        return pElement;
    }

    // What the view's paint does to the document: its font selected, then DrawAll.
    void Repaint() {
        CDC dc(&m_screen);
        CFont font;
        font.CreatePointFont(m_doc.GetFontSize(), m_doc.GetFontName(), &dc);
        CFont* pOldFont = dc.SelectObject(&font);
        m_doc.DrawAll(&dc);
        dc.SelectObject(pOldFont);
    }

    CTesseraDoc& m_doc;
    QImage m_screen;
};

} // namespace

void BuildShowcase(CTesseraDoc& doc) {
    CShowcaseEditor ed(doc);
    ed.SetCanvas(1120, 780);

    // Icons, row by row.
    ed.Comment(20, 10, "Tessera 見本図 ― アイコン・関連・補助線・文字", RGB(0, 0, 160));
    CClassIcon* pUser = ed.Icon(ICON_ACTOR, 70, 110);
    ed.ClassProperties(pUser, "", "利用者", "", "");
    CClassIcon* pOrderUseCase = ed.Icon(ICON_USECASE, 230, 110);
    ed.NameProperties(pOrderUseCase, "注文する", RGB(204, 236, 255));
    CClassIcon* pCustomer = ed.Icon(ICON_CLASS, 450, 100);
    ed.ClassProperties(pCustomer, "entity", "顧客", "-名前: String\r\n-住所: String",
                       "+注文する(): void", RGB(255, 255, 204));
    CClassIcon* pOrder = ed.Icon(ICON_CLASS, 720, 100);
    ed.ClassProperties(pOrder, "", "注文", "-日付: Date", "+合計(): int");
    CClassIcon* pNote = ed.Icon(ICON_NOTE, 930, 110);
    ed.NameProperties(pNote, "注文には\r\n明細が1つ以上");

    CClassIcon* pPackage = ed.Icon(ICON_PACKAGE, 100, 310);
    ed.NameProperties(pPackage, "業務");
    CClassIcon* pObject = ed.Icon(ICON_OBJECT, 260, 320);
    ed.ObjectProperties(pObject, "o1", "注文");
    CClassIcon* pVip = ed.Icon(ICON_CLASS, 450, 310);
    ed.ClassProperties(pVip, "", "VIP顧客", "", "");
    CClassIcon* pItem = ed.Icon(ICON_CLASS, 720, 310);
    ed.ClassProperties(pItem, "", "明細", "-数量: int", "");
    CClassIcon* pPrintable = ed.Icon(ICON_INTERFACE, 960, 330);
    ed.ClassProperties(pPrintable, "", "印刷可能", "", "");

    ed.Comment(20, 440, "補助線:");
    ed.Comment(20, 540, "アクティビティ:");

    CClassIcon* pInitial = ed.Icon(ICON_INITIAL, 60, 620);
    CClassIcon* pState = ed.Icon(ICON_STATE, 170, 620);
    ed.StateProperties(pState, "受付中", "entry/ 記録する", TRUE);
    CClassIcon* pDecision = ed.Icon(ICON_DECISION, 330, 620);
    CClassIcon* pSend = ed.Icon(ICON_SEND, 460, 570);
    ed.StateProperties(pSend, "送信");
    CClassIcon* pReceive = ed.Icon(ICON_RECEIVE, 460, 690);
    ed.StateProperties(pReceive, "受信");
    CClassIcon* pForkV = ed.Icon(ICON_FORK_V, 620, 630);
    CClassIcon* pForkH = ed.Icon(ICON_FORK_H, 760, 630);
    CClassIcon* pFinal = ed.Icon(ICON_FINAL, 900, 630);

    // Relationships: every end kind, both line styles.
    ed.Link(END_ASSOCIATION, LINE_SOLID, pUser, pOrderUseCase);
    ed.Link(END_DIRECTED, LINE_SOLID, pCustomer, pOrderUseCase);
    ed.Link(END_AGGREGATION, LINE_SOLID, pCustomer, pOrder);
    ed.Link(END_COMPOSITION, LINE_SOLID, pOrder, pItem);
    ed.Link(END_GENERALIZATION, LINE_SOLID, pCustomer, pVip);
    CLinkLine* pQualified = ed.Link(END_ASSOCIATION, LINE_SOLID, pVip, pItem);
    ed.Link(END_DIRECTED, LINE_DOTTED, pPackage, pOrderUseCase); // the dependency tool
    CLinkLine* pRealization = ed.Link(END_GENERALIZATION, LINE_SOLID, pPrintable, pItem);
    CLinkLine* pAnchor = ed.Link(END_ASSOCIATION, LINE_SOLID, pNote, pOrder);
    ed.Link(END_DIRECTED, LINE_SOLID, pObject, pPackage);
    ed.LinkProperties(pQualified, LINE_SOLID, END_QUALIFIER, Text("番号"));
    ed.LinkStyle(pRealization, LINE_DOTTED);
    ed.LinkStyle(pAnchor, LINE_DOTTED);

    // Activity flows: the arrow is at the first icon, so each flow names its target first.
    ed.Link(END_DIRECTED, LINE_SOLID, pState, pInitial);
    ed.Link(END_DIRECTED, LINE_SOLID, pDecision, pState);
    ed.Link(END_DIRECTED, LINE_SOLID, pSend, pDecision);
    ed.Link(END_DIRECTED, LINE_SOLID, pReceive, pDecision, {CPoint(330, 700)});
    ed.Link(END_DIRECTED, LINE_SOLID, pForkV, pSend);
    ed.Link(END_DIRECTED, LINE_SOLID, pForkV, pReceive);
    ed.Link(END_DIRECTED, LINE_SOLID, pForkH, pForkV);
    ed.Link(END_DIRECTED, LINE_SOLID, pFinal, pForkH);
    // A self-link with no bends: the link loops over the icon's top-right corner.
    ed.Link(END_DIRECTED, LINE_SOLID, pState, pState);

    // Free lines: one arrowhead, two, dotted without and dotted with a start arrowhead.
    ed.FreeLine(TRUE, {CPoint(120, 462), CPoint(250, 462)});
    CFreeLine* pBoth = ed.FreeLine(TRUE, {CPoint(300, 462), CPoint(430, 462)});
    CFreeLine* pDotted = ed.FreeLine(FALSE, {CPoint(480, 450), CPoint(560, 480), CPoint(640, 450)});
    CFreeLine* pDottedStart =
        ed.FreeLine(FALSE, {CPoint(690, 480), CPoint(760, 450), CPoint(840, 480)});
    ed.FreeLineProperties(pBoth, LINE_SOLID, TRUE);
    ed.FreeLineProperties(pDotted, LINE_DOTTED, FALSE);
    ed.FreeLineProperties(pDottedStart, LINE_DOTTED, TRUE);
}

QByteArray SavedBytes(CTesseraDoc& doc) {
    CMemFile file;
    doc.WriteDocument(&file);
    return file.ToByteArray();
}

QString LoadBytes(CTesseraDoc& doc, const QByteArray& bytes) {
    try {
        CMemFile file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        doc.ReadDocument(&file);
    } catch (const CException& e) {
        return e.GetErrorMessage();
    } catch (const std::bad_alloc&) {
        return CMemoryException().GetErrorMessage();
    }
    return QString();
}

QImage ExportPicture(CTesseraDoc& doc, const QString& strBmpPath, QString* pstrError) {
    QString strReason;
    try {
        if (!ExportBitmap(strBmpPath, &doc, doc.GetCanvasSize().cx, doc.GetCanvasSize().cy,
                          &strReason)) {
            *pstrError = strReason;
            return QImage();
        }
    } catch (const CException& e) {
        *pstrError = e.GetErrorMessage();
        return QImage();
    }
    QImage picture(strBmpPath, "BMP");
    if (picture.isNull()) {
        *pstrError = QStringLiteral("the exported file is no bitmap Qt can read");
        return QImage();
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

QString GoldenFontProblem() {
    CFont font;
    font.CreatePointFont(140, CString("System"));
    const QString strFamily = QFontInfo(font.m_font).family();
    if (strFamily == QLatin1String(GOLDEN_FACE)) {
        return QString();
    }
    return QStringLiteral("the golden picture is drawn with the face %1 (Debian package "
                          "fonts-ipafont-gothic, installed by tools/setup), but texts here are "
                          "drawn with \"%2\"; install the package and run again")
        .arg(QLatin1String(GOLDEN_FACE), strFamily);
}

long long CountDifferentPixels(const QImage& a, const QImage& b, QPoint* pFirst) {
    if (pFirst) {
        *pFirst = QPoint(-1, -1);
    }
    if (a.size() != b.size()) {
        if (pFirst) {
            *pFirst = QPoint(0, 0);
        }
        return static_cast<long long>(std::max(a.width(), b.width())) *
               std::max(a.height(), b.height());
    }
    const QImage ra = a.convertToFormat(QImage::Format_RGB32);
    const QImage rb = b.convertToFormat(QImage::Format_RGB32);
    long long nDiffer = 0;
    for (int y = 0; y < ra.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(ra.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(rb.constScanLine(y));
        for (int x = 0; x < ra.width(); ++x) {
            // The unused alpha byte of RGB32 plays no part.
            if (qRgb(qRed(pa[x]), qGreen(pa[x]), qBlue(pa[x])) !=
                qRgb(qRed(pb[x]), qGreen(pb[x]), qBlue(pb[x]))) {
                if (nDiffer == 0 && pFirst) {
                    *pFirst = QPoint(x, y);
                }
                ++nDiffer;
            }
        }
    }
    return nDiffer;
}
