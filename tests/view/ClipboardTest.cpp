/*
 * Runs copy, cut and paste on a document and checks the private clipboard format, the pasted
 * elements, the selection, undo and the paste offset. On a copy the view's CopySelection fills
 * four lists, which are stored as bytes; a paste reads them back, adds the elements shifted by the
 * document's offset and selects them through SelectElements. A copy sets that offset to 10, and a
 * paste that adds something moves it on by 10 before placing, so the first paste after a copy
 * lands 20 away. Undo rebuilds the elements, so pointers taken before it must be fetched again.
 * The clipboard is shared by the whole process, so each test puts there what it goes on to read.
 */
#include "TesseraDocAccess.h"
#include "document/CClipboardCommands.h"

#include "core/CMemFile.h"
#include "core/CViewBase.h"
#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "document/CTesseraViewBase.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "framework/CClipboard.h"
#include "framework/CCmdUI.h"
#include "links/CLinkLine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A view with a plain selection, copied the way the selection tool copies it: links only
// when both of their icons are selected.
class CSelectingView : public CViewBase, public CTesseraViewBase {
public:
    CSelectingView() = default;
    CSelectingView(const CSelectingView&) = delete;
    CSelectingView& operator=(const CSelectingView&) = delete;
    ~CSelectingView() override {
        // The view leaves the document it was last given, so the document never calls a destroyed
        // view.
        if (m_pDocument) {
            m_pDocument->RemoveView(this);
        }
    }
    void SetDocument(CDocument* pDocument) override { m_pDocument = pDocument; }
    void OnDocumentUpdate(CViewBase*, LPARAM, CObject*) override {}
    void SetCanvasSize(CSize) override {}
    void ResetToSelection() override { Clear(); }
    void SelectElements(const CIconList& icons, const CLinkList& links,
                        const CCommentList& comments, const CFreeLineList& freeLines) override {
        // Replaces the selection and does not add to it, which is how a test can tell that the
        // pasted elements alone are selected. The counter shows whether a paste touched the
        // selection at all, even if the result looks the same.
        Clear();
        m_icons.AddTail(icons);
        m_links.AddTail(links);
        m_comments.AddTail(comments);
        m_freeLines.AddTail(freeLines);
        ++m_nSelects;
    }
    void CopySelection(CElementLists* pLists) override {
        pLists->m_icons.AddTail(m_icons);
        // Looks only at the selected links and drops those with an unselected end, since the
        // stored data would otherwise refer to an icon that is not in its icon list.
        for (POSITION pos = m_links.GetHeadPosition(); pos;) {
            CLinkLine* pLink = m_links.GetNext(pos);
            if (m_icons.Find(pLink->m_endA.m_pIcon) && m_icons.Find(pLink->m_endB.m_pIcon)) {
                pLists->m_links.AddTail(pLink);
            }
        }
        pLists->m_comments.AddTail(m_comments);
        pLists->m_freeLines.AddTail(m_freeLines);
    }

    void Clear() {
        m_icons.RemoveAll();
        m_links.RemoveAll();
        m_comments.RemoveAll();
        m_freeLines.RemoveAll();
    }

    CIconList m_icons;
    CLinkList m_links;
    CCommentList m_comments;
    CFreeLineList m_freeLines;
    int m_nSelects = 0;
    CDocument* m_pDocument = nullptr;
};

std::vector<BYTE> ClipboardBytes() {
    std::vector<BYTE> data;
    CClipboard::GetData(data);
    return data;
}

// The whole document as bytes. Comparing two of these shows any stored change, not only a
// different number of elements.
std::vector<BYTE> DocumentBytes(CTesseraDoc& doc) {
    CMemFile file;
    doc.WriteDocument(&file);
    return file.GetData();
}

// Stores the lists just as they are, without the filter in CopySelection. That lets a test build
// data that a copy from the view would not produce, such as a link without its icons.
std::vector<BYTE> StoredBytes(CElementLists& lists, CTesseraDoc& doc) {
    CMemFile file;
    lists.Store(&file, &doc);
    return file.GetData();
}

std::vector<CPoint> PathPoints(const CLinePath* pPath) {
    std::vector<CPoint> points;
    for (POSITION pos = pPath->m_points.GetHeadPosition(); pos;) {
        points.push_back(pPath->m_points.GetNext(pos));
    }
    return points;
}

// Takes the points by value, so the caller's list stays as it was and can serve as the original
// for several distances.
std::vector<CPoint> Shifted(std::vector<CPoint> points, int d) {
    for (CPoint& pt : points) {
        pt.x += d;
        pt.y += d;
    }
    return points;
}

// Gives the list type that AddLink and AddFreeLine take. An empty list stands for a link without
// points of its own between the icons.
CList<CPoint> Points(std::initializer_list<CPoint> points) {
    CList<CPoint> list;
    for (const CPoint& pt : points) {
        list.AddTail(pt);
    }
    return list;
}

CRect Shifted(CRect rc, int d) {
    rc.OffsetRect(d, d);
    return rc;
}

class ClipboardTest : public testing::Test {
protected:
    ClipboardTest() : m_doc(m_dir.filePath("tessera.ini")) {
        AfxInstallSystemClipboard();
        // The view is destroyed before the document, which then has no view left; as a member, the
        // document must not delete itself at that moment.
        m_doc.m_bAutoDelete = FALSE;
        m_doc.AddView(&m_view);
    }

    CClassIcon* Icon(int x, int y) { return m_doc.AddIcon("class", x, y, ICON_CLASS, TRUE); }

    // Declaration order counts: the document's path comes from m_dir, so the folder has to be
    // built first, and the view has to be destroyed before the document it leaves.
    QTemporaryDir m_dir;
    CTesseraDoc m_doc;
    CSelectingView m_view;
};

TEST_F(ClipboardTest, PastedIconLandsTwentyAwayAloneSelectedAndUndoRemovesIt) {
    CClassIcon* pIcon = Icon(100, 100);
    const CRect rcOriginal = pIcon->m_rect;
    // Adding the icon has already marked the document as modified. Clearing the flag makes the
    // checks below show what copy and paste do to it.
    m_doc.SetModifiedFlag(FALSE);
    m_view.m_icons.AddTail(pIcon);

    CClipboardCommands::OnEditCopy(&m_doc);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
    // The data is the four lists exactly as a snapshot of this one-icon document holds them.
    EXPECT_EQ(ClipboardBytes(), m_doc.TakeSnapshot().GetData());
    EXPECT_TRUE(CClipboardCommands::CanPaste());

    CClipboardCommands::OnEditPaste(&m_doc);
    ASSERT_EQ(m_doc.GetIconList().GetCount(), 2);
    CClassIcon* pPasted = m_doc.GetIconList().GetTail();
    EXPECT_NE(pPasted, pIcon);
    // The copy set the offset to 10 and the paste raised it to 20 before placing. The original can
    // still be read through pIcon, because a paste only adds elements.
    EXPECT_EQ(pPasted->m_rect, Shifted(pIcon->m_rect, 20));
    EXPECT_EQ(pPasted->m_strName, pIcon->m_strName);
    ASSERT_EQ(m_view.m_icons.GetCount(), 1);
    // Compares pointers, since the selection must hold the new icon and not merely one that looks
    // like it.
    EXPECT_EQ(m_view.m_icons.GetHead(), pPasted);
    EXPECT_TRUE(m_doc.IsModified());

    // Undo rebuilds the elements: pIcon is gone with the rest.
    m_doc.Undo();
    ASSERT_EQ(m_doc.GetIconList().GetCount(), 1);
    EXPECT_EQ(m_doc.GetIconList().GetHead()->m_rect, rcOriginal);
}

TEST_F(ClipboardTest, SuccessivePastesStepTenFurtherEachAndCopyStartsOver) {
    CClassIcon* pIcon = Icon(100, 100);
    const CRect rcOriginal = pIcon->m_rect;
    m_view.m_icons.AddTail(pIcon);
    CClipboardCommands::OnEditCopy(&m_doc);
    // Each paste adds 10 to the offset left by the copy: 10 + 10, then 30, then 40, all measured
    // from the original and not from the icon pasted before.
    for (int nDistance : {20, 30, 40}) {
        CClipboardCommands::OnEditPaste(&m_doc);
        EXPECT_EQ(m_doc.GetIconList().GetTail()->m_rect, Shifted(rcOriginal, nDistance));
    }
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 4);

    // The pasted icon is selected now; copying it starts the offset again at 10.
    CClipboardCommands::OnEditCopy(&m_doc);
    EXPECT_EQ(m_doc.GetPasteOffset(), CPoint(10, 10));
    CClipboardCommands::OnEditPaste(&m_doc);
    // The copied icon already stands 40 from the original, and the first paste after a copy adds
    // 20, which makes 60.
    EXPECT_EQ(m_doc.GetIconList().GetTail()->m_rect, Shifted(rcOriginal, 60));
}

TEST_F(ClipboardTest, LinkTravelsOnlyWithBothIconsAndThenJoinsThePastedIcons) {
    CClassIcon* pA = Icon(100, 100);
    CClassIcon* pB = Icon(300, 100);
    CLinkLine* pLink = m_doc.AddLink(pA, pB, Points({}), 0, 0);
    ASSERT_NE(pLink, nullptr);

    // The link is selected but B is not, so CopySelection leaves the link out and the paste adds
    // one icon only.
    m_view.m_icons.AddTail(pA);
    m_view.m_links.AddTail(pLink);
    CClipboardCommands::OnEditCopy(&m_doc);
    CClipboardCommands::OnEditPaste(&m_doc);
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 3);
    EXPECT_EQ(m_doc.GetLinkList().GetCount(), 1);
    EXPECT_TRUE(m_view.m_links.IsEmpty());

    m_doc.Undo();
    // The old pointers died with the undo. The two icons come back in their former order, so A is
    // the head and B the tail.
    pA = m_doc.GetIconList().GetHead();
    pB = m_doc.GetIconList().GetTail();
    pLink = m_doc.GetLinkList().GetHead();
    m_view.m_icons.AddTail(pA);
    m_view.m_icons.AddTail(pB);
    m_view.m_links.AddTail(pLink);
    CClipboardCommands::OnEditCopy(&m_doc);
    CClipboardCommands::OnEditPaste(&m_doc);
    ASSERT_EQ(m_doc.GetIconList().GetCount(), 4);
    ASSERT_EQ(m_doc.GetLinkList().GetCount(), 2);
    CLinkLine* pPasted = m_doc.GetLinkList().GetTail();
    // Indexes start at 0: the originals are 0 and 1, so the pasted A and B are 2 and 3. Reading
    // them in order also checks that the paste kept the order of the icons.
    POSITION pos = m_doc.GetIconList().FindIndex(2);
    CClassIcon* pNewA = m_doc.GetIconList().GetNext(pos);
    CClassIcon* pNewB = m_doc.GetIconList().GetNext(pos);
    // The pasted link must end at the new icons. If it still pointed at the originals, moving or
    // deleting those would affect the copy.
    EXPECT_EQ(pPasted->m_endA.m_pIcon, pNewA);
    EXPECT_EQ(pPasted->m_endB.m_pIcon, pNewB);
    EXPECT_EQ(PathPoints(pPasted->m_pPath), Shifted(PathPoints(pLink->m_pPath), 20));
    EXPECT_EQ(m_view.m_icons.GetCount(), 2);
    EXPECT_EQ(m_view.m_links.GetCount(), 1);
}

TEST_F(ClipboardTest, EveryKindIsCopiedInFileOrderAndPastedShifted) {
    CClassIcon* pA = Icon(100, 100);
    CClassIcon* pB = Icon(300, 200);
    m_doc.AddLink(pA, pB, Points({{200, 300}}), 0, 1);
    m_doc.AddComment("note", 50, 400);
    m_doc.AddFreeLine(0, TRUE, FALSE, Points({{10, 10}, {60, 80}}));
    m_doc.SelectAll();
    CClipboardCommands::OnEditCopy(&m_doc);
    // With everything selected, the clipboard must hold the same elements in the same order as the
    // document's own snapshot.
    EXPECT_EQ(ClipboardBytes(), m_doc.TakeSnapshot().GetData());

    // Taken before the paste, while the head of each list is also its only element.
    const CRect rcComment = m_doc.GetCommentList().GetHead()->m_rect;
    const std::vector<CPoint> freePoints = PathPoints(m_doc.GetFreeLineList().GetHead()->m_pPath);
    CClipboardCommands::OnEditPaste(&m_doc);
    ASSERT_EQ(m_doc.GetCommentList().GetCount(), 2);
    ASSERT_EQ(m_doc.GetFreeLineList().GetCount(), 2);
    EXPECT_EQ(m_doc.GetCommentList().GetTail()->m_rect, Shifted(rcComment, 20));
    EXPECT_EQ(PathPoints(m_doc.GetFreeLineList().GetTail()->m_pPath), Shifted(freePoints, 20));
    // Two icons, one link, one comment and one free line make five: the pasted elements alone,
    // without the originals that were selected before.
    EXPECT_EQ(m_view.m_icons.GetCount() + m_view.m_links.GetCount() + m_view.m_comments.GetCount() +
                  m_view.m_freeLines.GetCount(),
              5);
    EXPECT_EQ(m_view.m_comments.GetHead(), m_doc.GetCommentList().GetTail());
}

TEST_F(ClipboardTest, CutTakesTheIconWithAllItsLinksInOneStepAndPasteBringsBackTheIcon) {
    CClassIcon* pA = Icon(100, 100);
    CClassIcon* pB = Icon(300, 100);
    CClassIcon* pC = Icon(500, 100);
    m_doc.AddLink(pA, pB, Points({}), 0, 0);
    m_doc.AddLink(pB, pC, Points({}), 0, 0);
    // Copied now because the cut deletes B and leaves pB pointing at nothing.
    const CRect rcB = pB->m_rect;
    m_doc.SetModifiedFlag(FALSE);
    m_view.m_icons.AddTail(pB);

    CClipboardCommands::OnEditCut(&m_doc);
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 2);
    // Both links end at B, so neither can stay once it is gone, although neither was selected.
    EXPECT_TRUE(m_doc.GetLinkList().IsEmpty());
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_view.m_icons.IsEmpty());

    CClipboardCommands::OnEditPaste(&m_doc);
    ASSERT_EQ(m_doc.GetIconList().GetCount(), 3);
    // The links were not part of the copied data, since their other icons were not selected, so
    // the paste brings back B without them.
    EXPECT_TRUE(m_doc.GetLinkList().IsEmpty());
    EXPECT_EQ(m_doc.GetIconList().GetTail()->m_rect, Shifted(rcB, 20));

    // The first undo takes back the paste, the second the cut. Two are enough only if the icon and
    // both its links went in a single step.
    m_doc.Undo();
    m_doc.Undo();
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 3);
    EXPECT_EQ(m_doc.GetLinkList().GetCount(), 2);
}

TEST_F(ClipboardTest, EmptySelectionCopiesEightZeroBytesAndPastingThemRecordsNothing) {
    CClipboardCommands::OnEditCopy(&m_doc);
    // Four empty lists, each written as a two-byte count of zero.
    EXPECT_EQ(ClipboardBytes(), std::vector<BYTE>(8, 0));
    const int nSelects = m_view.m_nSelects;

    CClipboardCommands::OnEditPaste(&m_doc);
    EXPECT_TRUE(m_doc.GetIconList().IsEmpty());
    EXPECT_FALSE(m_doc.CanUndo());
    EXPECT_FALSE(m_doc.IsModified());
    // The counter catches a paste that selects an empty set: the selection would look the same,
    // since it was empty already.
    EXPECT_EQ(m_view.m_nSelects, nSelects);
    // The offset stays where the copy left it, as a paste that adds nothing does not move it on.
    EXPECT_EQ(m_doc.GetPasteOffset(), CPoint(10, 10));
}

TEST_F(ClipboardTest, DocumentThatNeverCopiedPastesTenAwayFromItsOwnOffset) {
    CClassIcon* pIcon = Icon(100, 100);
    m_view.m_icons.AddTail(pIcon);
    CClipboardCommands::OnEditCopy(&m_doc);

    // A second document, with no view at all.
    CTesseraDoc other(m_dir.filePath("tessera.ini"));
    CClipboardCommands::OnEditPaste(&other);
    CClipboardCommands::OnEditPaste(&other);
    ASSERT_EQ(other.GetIconList().GetCount(), 2);
    EXPECT_EQ(other.GetIconList().GetHead()->m_rect, Shifted(pIcon->m_rect, 10));
    EXPECT_EQ(other.GetIconList().GetTail()->m_rect, Shifted(pIcon->m_rect, 20));
    EXPECT_EQ(m_doc.GetPasteOffset(), CPoint(10, 10));
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
}

TEST_F(ClipboardTest, DataThatDoesNotDecodeIsRefusedWithTheDocumentUnchanged) {
    CClassIcon* pA = Icon(100, 100);
    CClassIcon* pB = Icon(300, 100);
    m_doc.AddLink(pA, pB, Points({{200, 50}}), 2, 0);
    m_doc.AddComment("text", 100, 300);
    m_doc.AddFreeLine(1, FALSE, TRUE, Points({{0, 0}, {40, 40}}));
    // Holds at least one element of every kind, so the shortened versions further down break off
    // inside each of the four lists.
    const std::vector<BYTE> valid = m_doc.TakeSnapshot().GetData();

    struct Case {
        std::string strName;
        std::vector<BYTE> data;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"three counts only", {0, 0, 0, 0, 0, 0}},
        {"one icon announced, none follows", {1, 0}},
        {"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"null element", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"back reference to nothing", {1, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"unknown class", {1, 0, 0xFF, 0xFF, 1, 0, 4, 0, 'C', 'F', 'o', 'o'}},
        {"icon of another schema",
         {1, 0, 0xFF, 0xFF, 2, 0, 10, 0, 'C', 'C', 'l', 'a', 's', 's', 'I', 'c', 'o', 'n'}},
        {"comment in the icon list",
         {1, 0, 0xFF, 0xFF, 1, 0, 8, 0, 'C', 'C', 'o', 'm', 'm', 'e', 'n', 't'}},
    };
    {
        // The same icon twice in one list, and a link whose icons are not in the icon list.
        CElementLists twice;
        // These two are well-formed as streams, and only the relations between the elements are
        // wrong. A reader that checked nothing but the format would accept them.
        twice.m_icons.AddTail(pA);
        twice.m_icons.AddTail(pA);
        cases.push_back({"one icon twice", StoredBytes(twice, m_doc)});
        CElementLists orphan;
        orphan.m_links.AddTail(m_doc.GetLinkList().GetHead());
        cases.push_back({"link to icons outside the data", StoredBytes(orphan, m_doc)});
    }
    // Every length from 0 up to one byte short of the whole. The full length is left out because
    // it is valid, and it is pasted at the end with padding.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        cases.push_back({"first " + std::to_string(n) + " bytes",
                         std::vector<BYTE>(valid.begin(), valid.begin() + n)});
    }

    m_doc.SetModifiedFlag(FALSE);
    // Building the document recorded undo steps. They have to go, or CanUndo would be true before
    // the first paste.
    CTesseraDocTestAccess::History(m_doc).Clear();
    // One icon is selected, so the loop can notice a refused paste that clears or replaces the
    // selection.
    m_view.m_icons.AddTail(pA);
    const std::vector<BYTE> before = DocumentBytes(m_doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strName);
        CClipboard::SetData(c.data);
        CClipboardCommands::OnEditPaste(&m_doc);
        // Compared after each case and not once at the end, so the trace names the data that
        // changed the document.
        EXPECT_EQ(DocumentBytes(m_doc), before);
        EXPECT_FALSE(m_doc.IsModified());
        EXPECT_FALSE(m_doc.CanUndo());
        // This document has not copied anything, so its offset is still 0, and a refused paste
        // must not move it on.
        EXPECT_EQ(m_doc.GetPasteOffset(), CPoint(0, 0));
        ASSERT_EQ(m_view.m_icons.GetCount(), 1);
        EXPECT_EQ(m_view.m_icons.GetHead(), pA);
    }

    // Whatever follows the four lists is not read: a block may be larger than its data.
    std::vector<BYTE> padded = valid;
    padded.insert(padded.end(), 16, 0xEE);
    CClipboard::SetData(padded);
    CClipboardCommands::OnEditPaste(&m_doc);
    // The paste after all the refused ones still works: two icons and one link are doubled to four
    // and two.
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 4);
    EXPECT_EQ(m_doc.GetLinkList().GetCount(), 2);
}

TEST_F(ClipboardTest, OtherFormatsAreNeitherOfferedNorPasted) {
    Icon(100, 100);
    m_doc.SetModifiedFlag(FALSE);
    CTesseraDocTestAccess::History(m_doc).Clear();
    const std::vector<BYTE> before = DocumentBytes(m_doc);

    QGuiApplication::clipboard()->setText(QStringLiteral("class"));
    EXPECT_FALSE(CClipboardCommands::CanPaste());
    // The same object serves both updates in this test, so it has to go from disabled to enabled
    // when the clipboard changes.
    CCmdUI cmdUI(57637);
    CClipboardCommands::OnUpdateEditPaste(&cmdUI);
    EXPECT_FALSE(cmdUI.m_bEnabled);
    CClipboardCommands::OnEditPaste(&m_doc);
    EXPECT_EQ(DocumentBytes(m_doc), before);
    EXPECT_FALSE(m_doc.CanUndo());
    EXPECT_FALSE(m_doc.IsModified());

    // Our own bytes under some other name are someone else's data.
    auto* pMime = new QMimeData;
    // Eight zero bytes are just what an empty selection stores, so the content would decode. The
    // format's name alone must be the reason for refusing it.
    pMime->setData(QStringLiteral("application/octet-stream"), QByteArray(8, '\0'));
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(pMime);
    EXPECT_FALSE(CClipboardCommands::CanPaste());

    // Copy offers the private format and nothing else.
    CClipboardCommands::OnEditCopy(&m_doc);
    // Holds as long as no picture maker is installed and nothing is selected; an empty selection
    // still counts as something to paste, as the next check shows.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(),
              QStringList{CClipboard::GetMimeType()});
    CClipboardCommands::OnUpdateEditPaste(&cmdUI);
    EXPECT_TRUE(cmdUI.m_bEnabled);
}

} // namespace
