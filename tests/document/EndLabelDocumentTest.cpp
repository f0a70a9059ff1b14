/*
 * Checks the texts at the ends of links: that one setting turns them on and off, that they can be
 * hit by a point and count towards the content and link bounds, and that they are drawn on a
 * surface that shows nothing else. Each test writes a settings file, builds the same three-class
 * document from it and draws it into an image. The label rectangles are read only after such a
 * drawing.
 */
#include "DocumentTestSupport.h"

#include "CFixedMetricsDC.h"
#include "document/Settings.h"
#include "elements/CClassIcon.h"
#include "links/CLinkLine.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Two classes with a multiplicity at each end of an association and a role name on a
// generalization, drawn on a canvas whose window shows only part of it.
class EndLabelDocumentTest : public testing::Test {
protected:
    // Each call overwrites the one settings file and points m_pLink at the new document's
    // association, so m_pLink must be read before the next call. With bTexts false the links are
    // the same but carry no texts.
    std::unique_ptr<CTestDoc> MakeDoc(const char* pszIni, bool bTexts = true) {
        QFile file(m_dir.filePath("tessera.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pszIni);
        file.close();
        auto pDoc = std::make_unique<CTestDoc>(m_dir.filePath("tessera.ini"));
        CClassIcon* pA = pDoc->AddIcon("a", 100, 100, ICON_CLASS, TRUE);
        CClassIcon* pB = pDoc->AddIcon("b", 300, 100, ICON_CLASS, TRUE);
        CClassIcon* pC = pDoc->AddIcon("c", 100, 250, ICON_CLASS, TRUE);
        m_pLink = pDoc->AddLink(pA, pB, CList<CPoint>(), END_ASSOCIATION, LINE_SOLID);
        CLinkLine* pUp = pDoc->AddLink(pC, pA, CList<CPoint>(), END_GENERALIZATION, LINE_SOLID);
        if (bTexts) {
            pDoc->SetLinkProperties(m_pLink, LINE_SOLID, END_ASSOCIATION, "1", END_ASSOCIATION,
                                    "0..*");
            pDoc->SetLinkProperties(pUp, LINE_SOLID, END_GENERALIZATION, "parent", END_ASSOCIATION,
                                    "");
        }
        return pDoc;
    }

    QImage Picture(CTesseraDoc& doc) {
        QImage image(450, 350, QImage::Format_RGB32);
        image.fill(Qt::white);
        CFixedMetricsDC dc(&image);
        doc.DrawAll(&dc);
        return image;
    }

    QTemporaryDir m_dir;
    CLinkLine* m_pLink = nullptr;
};

TEST_F(EndLabelDocumentTest, OffGivesThePictureWithoutTheTexts) {
    auto pOff = MakeDoc("[config]\r\nendLabels=0\r\n");
    EXPECT_FALSE(pOff->GetEndLabels());
    const QImage off = Picture(*pOff);
    EXPECT_TRUE(m_pLink->m_endA.m_rcLabel.IsRectEmpty());
    // m_pLink moves on to the bare document here, which is why the first document's label is
    // checked above.
    auto pBare = MakeDoc("", false);
    EXPECT_EQ(off, Picture(*pBare));

    // On by default, and anything but 0 keeps it on.
    for (const char* pszIni : {"", "[config]\r\nendLabels=1\r\n", "[config]\r\nendLabels=x\r\n"}) {
        SCOPED_TRACE(pszIni);
        auto pOn = MakeDoc(pszIni);
        EXPECT_TRUE(pOn->GetEndLabels());
        EXPECT_NE(Picture(*pOn), off);
    }
}

TEST_F(EndLabelDocumentTest, LabelsAreHitAndInsideTheContent) {
    auto pDoc = MakeDoc("");
    Picture(*pDoc);
    const CRect rcLabel = m_pLink->m_endB.m_rcLabel;
    ASSERT_FALSE(rcLabel.IsRectEmpty());
    // CRect leaves its right and bottom edges out, so bottom - 1 is the last row still inside the
    // label.
    EXPECT_EQ(pDoc->LinkLabelAt(rcLabel.left, rcLabel.bottom - 1), m_pLink);
    EXPECT_EQ(pDoc->LinkAt(rcLabel.left, rcLabel.bottom - 1), nullptr);

    const CRect rcContent = pDoc->GetContentBounds();
    for (POSITION pos = pDoc->GetLinkList().GetHeadPosition(); pos;) {
        const CLinkLine* pLink = pDoc->GetLinkList().GetNext(pos);
        for (const CLinkEnd* pEnd : {&pLink->m_endA, &pLink->m_endB}) {
            // The generalization has an empty text at one end, so not every end has a rectangle to
            // compare.
            if (pEnd->m_rcLabel.IsRectEmpty()) {
                continue;
            }
            EXPECT_LE(rcContent.left, pEnd->m_rcLabel.left);
            EXPECT_LE(rcContent.top, pEnd->m_rcLabel.top);
            EXPECT_GE(rcContent.right, pEnd->m_rcLabel.right);
            EXPECT_GE(rcContent.bottom, pEnd->m_rcLabel.bottom);
        }
    }
    // Rubber bands select a link only with its labels.
    CLinkList inside;
    const CRect rcBounds = m_pLink->GetBounds();
    // One row short of the full bounds is enough to leave the link out.
    pDoc->LinksInRect(rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.bottom - 1, inside);
    EXPECT_TRUE(inside.IsEmpty());
}

TEST_F(EndLabelDocumentTest, ALabelIsDrawnWhenOnlyItReachesTheSurface) {
    auto pDoc = MakeDoc("");
    const QImage whole = Picture(*pDoc);
    // A surface that shows only a far corner of a long link's label.
    const CRect rcLabel = m_pLink->m_endB.m_rcLabel;
    QImage part(rcLabel.Width(), rcLabel.Height(), QImage::Format_RGB32);
    part.fill(Qt::white);
    {
        CFixedMetricsDC dc(&part);
        // Moves the label's top left corner to pixel 0,0: a label at 240,80 gets the origin
        // -240,-80, so the small image covers just the label.
        dc.SetViewportOrg(-rcLabel.left, -rcLabel.top);
        pDoc->DrawAll(&dc);
    }
    EXPECT_EQ(part, whole.copy(rcLabel.left, rcLabel.top, rcLabel.Width(), rcLabel.Height()));
}

} // namespace
