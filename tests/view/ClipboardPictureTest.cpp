/*
 * Copies and cuts icons and checks the PNG and SVG pictures put on the clipboard beside the
 * private format. The view's CopySelection stages the elements, the private bytes are those lists
 * stored, and the installed CClipboardPictureMaker supplies functions that draw a picture when its
 * format is asked for. The tests take the expected private bytes before the command runs, then
 * compare them with the clipboard, so that no picture, failed or too large, can change what a
 * paste reads. The clipboard, the picture maker and the document host are shared by the whole
 * process, so the fixture and CStatusHost install them and the maker and host are put back
 * afterwards.
 */
#include "TesseraDocAccess.h"
#include "document/CClipboardCommands.h"

#include "ReportCapture.h"
#include "core/CCatalogue.h"
#include "core/CDocumentHost.h"
#include "core/CException.h"
#include "core/CMemFile.h"
#include "core/CViewBase.h"
#include "document/CClipboardPictureMaker.h"
#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "document/CTesseraViewBase.h"
#include "elements/CClassIcon.h"
#include "framework/CClipboard.h"
#include "headless/CClipboardPictureRenderer.h"
#include "headless/Picture.h"
#include "links/CLinkLine.h"
#include "surface/CDC.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A selection copied as the selection tool copies it: links only with both icons.
class CPickingView : public CViewBase, public CTesseraViewBase {
public:
    CPickingView() = default;
    CPickingView(const CPickingView&) = delete;
    CPickingView& operator=(const CPickingView&) = delete;
    ~CPickingView() override {
        // The document may still list this view, so the view has to leave it before its memory
        // goes. m_pDocument is whatever SetDocument was last given, and null means there is
        // nothing to leave.
        if (m_pDocument) {
            m_pDocument->RemoveView(this);
        }
    }
    void SetDocument(CDocument* pDocument) override { m_pDocument = pDocument; }
    void OnDocumentUpdate(CViewBase*, LPARAM, CObject*) override {}
    void SetCanvasSize(CSize) override {}
    void ResetToSelection() override { m_icons.RemoveAll(); }
    // Only the icons are kept. Links need no selection of their own here, because CopySelection
    // derives them from the icons.
    void SelectElements(const CIconList& icons, const CLinkList&, const CCommentList&,
                        const CFreeLineList&) override {
        m_icons.RemoveAll();
        m_icons.AddTail(icons);
    }
    void CopySelection(CElementLists* pLists) override {
        pLists->m_icons.AddTail(m_icons);
        // Walks all links of the document and takes those with both ends among the selected icons.
        // With A and C selected, A-C is taken and A-B is not. m_pDoc must be set before the first
        // copy, as the fixture does.
        for (POSITION pos = m_pDoc->GetLinkList().GetHeadPosition(); pos;) {
            CLinkLine* pLink = m_pDoc->GetLinkList().GetNext(pos);
            if (m_icons.Find(pLink->m_endA.m_pIcon) && m_icons.Find(pLink->m_endB.m_pIcon)) {
                pLists->m_links.AddTail(pLink);
            }
        }
    }

    CIconList m_icons;
    CTesseraDoc* m_pDoc = nullptr;
    CDocument* m_pDocument = nullptr;
};

// A maker that fails at the copy, or whose pictures fail when they are drawn.
class CFailingMaker : public CClipboardPictureMaker {
public:
    enum EFailure { MEMORY_AT_COPY, OTHER_AT_COPY, THROW_WHEN_DRAWN, EMPTY_WHEN_DRAWN };
    explicit CFailingMaker(EFailure failure) : m_failure(failure) {}
    void MakePictures(CTesseraDoc*, const std::vector<BYTE>&,
                      CClipboardPictures* pPictures) override {
        // Set before the failure is chosen, so a maker that throws at the copy leaves a
        // half-filled result behind. The test then sees whether that PNG is wrongly offered.
        pPictures->m_pfnPng = [] { return QByteArray("half"); };
        switch (m_failure) {
        case MEMORY_AT_COPY:
            throw CMemoryException();
        case OTHER_AT_COPY:
            throw std::runtime_error("no picture");
        case THROW_WHEN_DRAWN:
            // The copy itself succeeds here. The exception comes only when a reader asks the
            // clipboard for the format, long after MakePictures has returned.
            pPictures->m_pfnPng = []() -> QByteArray { throw CMemoryException(); };
            pPictures->m_pfnSvg = []() -> QByteArray { throw std::runtime_error("no svg"); };
            break;
        case EMPTY_WHEN_DRAWN:
            pPictures->m_pfnPng = [] { return QByteArray(); };
            pPictures->m_pfnSvg = [] { return QByteArray(); };
            break;
        }
    }
    EFailure m_failure;
};

const QMimeData* Clipboard() {
    return QGuiApplication::clipboard()->mimeData();
}

std::vector<BYTE> PrivateBytes() {
    std::vector<BYTE> data;
    CClipboard::GetData(data);
    return data;
}

// The right and bottom edges are exclusive, and an empty rectangle counts as white. The rectangle
// must lie inside the image, so callers shift it to picture coordinates and clip it first.
bool IsWhite(const QImage& image, const CRect& rc) {
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return false;
            }
        }
    }
    return true;
}

class ClipboardPictureTest : public testing::Test {
protected:
    ClipboardPictureTest() : m_doc(m_dir.filePath("tessera.ini")) {
        AfxInstallSystemClipboard();
        CClipboardPictureRenderer::InstallForCopies();
        // The document is a member and must not delete itself when its last view leaves, which
        // happens as m_view is destroyed just before it.
        m_doc.m_bAutoDelete = FALSE;
        m_view.m_pDoc = &m_doc;
        m_doc.AddView(&m_view);
    }
    // The maker is global and would otherwise go on serving copies after this test. It also drops
    // the pointer to a CFailingMaker, which is a local of the test body and already gone by now.
    ~ClipboardPictureTest() override { CClipboardPictureMaker::Install(nullptr); }

    CClassIcon* Icon(int x, int y) { return m_doc.AddIcon("class", x, y, ICON_CLASS, TRUE); }

    void Select(std::initializer_list<CClassIcon*> icons) {
        for (CClassIcon* pIcon : icons) {
            m_view.m_icons.AddTail(pIcon);
        }
    }

    // What the private format held before pictures came along: the staged lists stored.
    std::vector<BYTE> StagedBytes() {
        // Takes the same route from selection to bytes as the copy is expected to take. It has to
        // be called before a cut, while the selected elements still exist.
        CElementLists lists;
        m_view.CopySelection(&lists);
        CMemFile file;
        lists.Store(&file, &m_doc);
        return file.GetData();
    }

    void LayOut() {
        // Drawing to a DC built without a target produces no picture; it is done for its effect on
        // the elements, whose rectangles the test reads afterwards.
        CDC layout(nullptr);
        m_doc.DrawAll(&layout);
    }

    QTemporaryDir m_dir;
    CTesseraDoc m_doc;
    CPickingView m_view;
};

TEST_F(ClipboardPictureTest, CopyAndCutOfferPicturesOfTheCopiedElementsBesideTheSameBytes) {
    // The cut comes last on purpose: it leaves B alone without links, and the paste counts after
    // the loop start from that state.
    for (bool bCut : {false, true}) {
        SCOPED_TRACE(bCut ? "cut" : "copy");
        m_doc.DeleteAllElements();
        // A and C are copied with the link between them; B and its link to A stay behind,
        // inside the copied elements' area.
        CClassIcon* pA = Icon(100, 100);
        CClassIcon* pB = Icon(400, 100);
        CClassIcon* pC = Icon(400, 300);
        m_doc.AddLink(pA, pC, {}, 0, 0);
        m_doc.AddLink(pA, pB, {}, 0, 0);
        LayOut();
        // Rectangles are copied out now because a cut removes A and C, and their pointers must not
        // be used after it.
        const CRect rcA = pA->m_rect;
        const CRect rcB = pB->m_rect;
        CRect rcArea(std::min(rcA.left, pC->m_rect.left), std::min(rcA.top, pC->m_rect.top),
                     std::max(rcA.right, pC->m_rect.right),
                     std::max(rcA.bottom, pC->m_rect.bottom));
        // The area grows by the margin on all four sides. Together with the extra pixel below, the
        // width is right - left + 2 * PICTURE_MARGIN + 1.
        rcArea.InflateRect(PICTURE_MARGIN, PICTURE_MARGIN);
        // An icon's outline covers its right and bottom edge too.
        rcArea.right += 1;
        rcArea.bottom += 1;
        Select({pA, pC});
        const std::vector<BYTE> expected = StagedBytes();

        if (bCut) {
            CClipboardCommands::OnEditCut(&m_doc);
            EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
        } else {
            CClipboardCommands::OnEditCopy(&m_doc);
        }

        EXPECT_EQ(PrivateBytes(), expected);
        const QStringList formats = Clipboard()->formats();
        EXPECT_TRUE(formats.contains(CClipboard::GetMimeType()));
        EXPECT_TRUE(formats.contains(QStringLiteral("image/png")));
        EXPECT_TRUE(formats.contains(QStringLiteral("image/svg+xml")));
        EXPECT_TRUE(Clipboard()->hasImage());
        EXPECT_FALSE(Clipboard()->hasText());
        EXPECT_TRUE(CClipboardCommands::CanPaste());

        QImage png;
        ASSERT_TRUE(png.loadFromData(Clipboard()->data(QStringLiteral("image/png")), "png"));
        EXPECT_EQ(png.size(), QSize(rcArea.Width(), rcArea.Height()));
        // A's top-left corner is drawn; B and the level link from A to it are not.
        const QImage pixels = png.convertToFormat(QImage::Format_RGB32);
        // A is the leftmost and topmost copied icon, so its corner lies PICTURE_MARGIN pixels in
        // from both edges of the picture.
        EXPECT_NE(pixels.pixel(rcA.left - rcArea.left, rcA.top - rcArea.top), qRgb(255, 255, 255));
        CRect rcAbsent = rcB;
        // B shares C's column but may reach further right, so it is clipped to the picture before
        // any pixel is read.
        rcAbsent.right = std::min<LONG>(rcAbsent.right, rcArea.right);
        rcAbsent.OffsetRect(-rcArea.left, -rcArea.top);
        EXPECT_TRUE(IsWhite(pixels, rcAbsent));
        // The link from A to B would run level at half A's height. A band three pixels high is
        // checked, from just past A's outline up to B's left edge.
        const int yLink = (rcA.top + rcA.bottom) / 2 - rcArea.top;
        EXPECT_TRUE(IsWhite(pixels, CRect(rcA.right + 1 - rcArea.left, yLink - 1,
                                          rcB.left - rcArea.left, yLink + 2)));

        const QImage image = qvariant_cast<QImage>(Clipboard()->imageData());
        EXPECT_EQ(image.size(), png.size());

        QSvgRenderer svg(Clipboard()->data(QStringLiteral("image/svg+xml")));
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, rcArea.Width(), rcArea.Height()));
        // Select appends, so the old pointers have to go before the next round deletes their
        // icons.
        m_view.m_icons.RemoveAll();
    }

    // Pasting reads the private format alone.
    const int nIcons = m_doc.GetIconList().GetCount();
    CClipboardCommands::OnEditPaste(&m_doc);
    // A and C return with their link. The cut had left one icon and no link, so the counts become
    // 3 and 1.
    EXPECT_EQ(m_doc.GetIconList().GetCount(), nIcons + 2);
    EXPECT_EQ(m_doc.GetLinkList().GetCount(), 1);
}

TEST_F(ClipboardPictureTest, NothingSelectedOrAFailedPictureStillCopiesThePrivateFormat) {
    // Captures from the start, so the final check proves that none of the failures was reported to
    // the user.
    CReportCapture reports;
    Icon(100, 100);
    CFailingMaker memory(CFailingMaker::MEMORY_AT_COPY);
    CFailingMaker other(CFailingMaker::OTHER_AT_COPY);
    CFailingMaker throwing(CFailingMaker::THROW_WHEN_DRAWN);
    CFailingMaker empty(CFailingMaker::EMPTY_WHEN_DRAWN);
    struct Case {
        const char* pszName;
        CClipboardPictureMaker* pMaker;
        bool bSelect;
        // Offered, since it can only fail once asked for.
        bool bOffered;
    };
    // Order matters: the first case installs nothing and so runs with the fixture's renderer,
    // which no later case puts back.
    const Case cases[] = {
        {"nothing selected", nullptr, false, false},
        {"no memory at the copy", &memory, true, false},
        {"any other failure at the copy", &other, true, false},
        {"a throw once asked for", &throwing, true, true},
        {"nothing drawn once asked for", &empty, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.pMaker) {
            CClipboardPictureMaker::Install(c.pMaker);
        }
        m_view.m_icons.RemoveAll();
        if (c.bSelect) {
            Select({m_doc.GetIconList().GetHead()});
        }
        const std::vector<BYTE> expected = StagedBytes();
        // Foreign text goes on the clipboard first. A copy that gave up halfway would leave it
        // there, and hasText would show it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));

        CClipboardCommands::OnEditCopy(&m_doc);
        EXPECT_EQ(PrivateBytes(), expected);
        EXPECT_EQ(m_doc.GetPasteOffset(), CPoint(10, 10));
        EXPECT_FALSE(Clipboard()->hasText());
        if (c.bOffered) {
            // Asking for the data is what runs the drawing functions. A throw must end here as
            // empty data and not reach the reader.
            EXPECT_TRUE(Clipboard()->data(QStringLiteral("image/png")).isEmpty());
            EXPECT_TRUE(Clipboard()->data(QStringLiteral("image/svg+xml")).isEmpty());
            EXPECT_TRUE(qvariant_cast<QImage>(Clipboard()->imageData()).isNull());
        } else {
            // An exact match, so the "half" PNG set before the throw must have been dropped too.
            EXPECT_EQ(Clipboard()->formats(), QStringList{CClipboard::GetMimeType()});
        }
        EXPECT_TRUE(CClipboardCommands::CanPaste());
    }
    EXPECT_EQ(reports.Take(), QStringList());
}

TEST(ClipboardPictureScale, LargeAreasGiveSmallerPicturesAndHugeOnesNone) {
    struct Case {
        CRect rcArea;
        double dScale;
    };
    // The expected scales fit a budget of 2048 x 2048 pixels, rounded down to hundredths: 2048 /
    // 3000 = 0.6827 gives 0.68. Below a quarter there is no picture, so 8192 still gets 0.25 while
    // 8300, at 0.2467, gets 0.0. Only the area counts, not the length of a side: 40000 x 1 stays
    // at full size.
    const Case cases[] = {
        {CRect(0, 0, 0, 0), 0.0},        {CRect(10, 10, 60, 40), 1.0},
        {CRect(0, 0, 2048, 2048), 1.0},  {CRect(0, 0, 4096, 4096), 0.5},
        {CRect(0, 0, 3000, 3000), 0.68}, {CRect(0, 0, 8192, 8192), 0.25},
        {CRect(0, 0, 8300, 8300), 0.0},  {CRect(0, 0, 40000, 1), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rcArea.Width());
        const double dScale = CClipboardPictureRenderer::PngScale(c.rcArea);
        EXPECT_DOUBLE_EQ(dScale, c.dScale);
        // Each side is rounded to whole pixels before multiplying, since rounding up could push a
        // picture over the limit that the exact product keeps.
        const double dPixels =
            std::round(c.rcArea.Width() * dScale) * std::round(c.rcArea.Height() * dScale);
        EXPECT_LE(dPixels, static_cast<double>(CClipboardPictureRenderer::MAX_PNG_PIXELS));
    }
}

TEST_F(ClipboardPictureTest, AnAreaTooLargeForAPngStillGivesTheSvg) {
    CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(10000, 10000));
    CClassIcon* pA = Icon(100, 100);
    // About 9400 units away on both axes, beyond the 8300 square for which PngScale gives 0.0.
    CClassIcon* pB = Icon(9500, 9500);
    Select({pA, pB});
    const std::vector<BYTE> expected = StagedBytes();
    CClipboardCommands::OnEditCopy(&m_doc);
    EXPECT_EQ(PrivateBytes(), expected);
    EXPECT_FALSE(Clipboard()->hasFormat(QStringLiteral("image/png")));
    EXPECT_FALSE(Clipboard()->hasImage());
    QSvgRenderer svg(Clipboard()->data(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(svg.isValid());
}

// Keeps the status-bar notes a copy leaves.
class CStatusHost : public CDocumentHost {
public:
    // Takes the place of the global host for its own lifetime and puts the previous one back at
    // the end, so these objects must be destroyed in reverse order of creation.
    CStatusHost() : m_pPrevious(CDocumentHost::Get()) { CDocumentHost::Install(this); }
    ~CStatusHost() override { CDocumentHost::Install(m_pPrevious); }
    int MessageBox(const QString&, UINT) override { return 0; }
    void AddToRecentFileList(const QString&) override {}
    BOOL PromptSaveAsName(CDocument*, QString&) override { return FALSE; }
    void UpdateFrameCounts(CDocument*) override {}
    void DestroyFrameOf(CViewBase*) override {}
    void ShowStatus(const QString& strText) override { m_notes.append(strText); }

    CDocumentHost* m_pPrevious;
    QStringList m_notes;
};

TEST_F(ClipboardPictureTest, ACopyTooLargeForAnyPictureSaysSoInTheStatusBar) {
    CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(10000, 10000));
    // Far apart for the PNG, and bytes enough for the SVG: a long note in each, which the
    // private format holds but the view never lays out.
    std::vector<CClassIcon*> grid;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Filled row by row: grid[0] and grid[1] are neighbours at x = 50 and 370, and the
            // last icon sits at 50 + 29 * 320 = 9330 on both axes, inside the canvas. The 900
            // notes add up to 360,000 characters.
            grid.push_back(Icon(50 + x * 320, 50 + y * 320));
            grid.back()->m_strDocument = CString(std::string(400, 'd').c_str());
        }
    }
    struct Case {
        const char* pszName;
        std::vector<CClassIcon*> selection;
        bool bNote;
    };
    const Case cases[] = {
        {"small", {grid[0], grid[1]}, false},
        {"too wide for a PNG, an SVG still", {grid.front(), grid.back()}, false},
        {"too large for either", grid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new host for each case, so its notes start empty and hold only what this copy leaves.
        CStatusHost host;
        m_view.m_icons.RemoveAll();
        for (CClassIcon* pIcon : c.selection) {
            m_view.m_icons.AddTail(pIcon);
        }
        CClipboardCommands::OnEditCopy(&m_doc);
        EXPECT_TRUE(CClipboardCommands::CanPaste());
        const bool bPicture = Clipboard()->hasFormat(QStringLiteral("image/png")) ||
                              Clipboard()->hasFormat(QStringLiteral("image/svg+xml"));
        // The note has to appear exactly when neither picture is offered: one of the two formats
        // is enough to keep the status bar quiet.
        EXPECT_EQ(bPicture, !c.bNote);
        EXPECT_EQ(host.m_notes,
                  c.bNote ? QStringList{Tr("prompt.copyWithoutPicture")} : QStringList());
    }
}

} // namespace
