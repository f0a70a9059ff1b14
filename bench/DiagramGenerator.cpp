/*
 * Builds repeatable diagrams of any size by computing each position and text from the class index,
 * with no random input. Both generators first load an empty list to set the canvas size, then add
 * the classes row by row, then the links, which need the icons to exist already. Elements are
 * handed to the document one at a time, while a local vector keeps the icon pointers so that links
 * can find their ends by index.
 */
#include "bench/DiagramGenerator.h"

#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int MARGIN = 20;

// Rounds the square root up, so the grid is about as wide as it is high: 435 classes give 20.86,
// hence 21 columns. The lower bound of 1 keeps the divisions by the column count valid for 0
// classes.
int Columns(int nClasses) {
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(nClasses)))));
}

CString Text(const std::string& str) {
    return CString(str);
}

// Each element goes to the document as it is made, so that it lies beside its list entry in
// memory, as in a document read from a file.
template <class TElement> void Add(CTesseraDoc* pDoc, TElement* pElement) {
    CElementLists one;
    if constexpr (std::is_same_v<TElement, CClassIcon>) {
        one.m_icons.AddTail(pElement);
    } else if constexpr (std::is_same_v<TElement, CLinkLine>) {
        one.m_links.AddTail(pElement);
    } else if constexpr (std::is_same_v<TElement, CComment>) {
        one.m_comments.AddTail(pElement);
    } else {
        one.m_freeLines.AddTail(pElement);
    }
    // Loading also takes a canvas size, so the current one is passed back to leave it unchanged.
    pDoc->LoadElements(pDoc->GetCanvasSize(), one);
}

// Class i associated with class i + 1, for every class but the last.
void ChainAssociations(CTesseraDoc* pDoc, const std::vector<CClassIcon*>& icons) {
    // Written as i + 1 < size because size() - 1 would wrap around for an empty vector.
    for (std::size_t i = 0; i + 1 < icons.size(); ++i) {
        CList<CPoint> via;
        Add(pDoc, new CLinkLine(END_ASSOCIATION, icons[i], END_ASSOCIATION, icons[i + 1], via));
    }
}

void AddGeneralization(CTesseraDoc* pDoc, CClassIcon* pChild, CClassIcon* pParent) {
    CList<CPoint> via;
    auto* pLink = new CLinkLine(END_ASSOCIATION, pChild, END_ASSOCIATION, pParent, via);
    // The constructor call gives both ends the association kind; the second end, at the parent, is
    // changed before the link joins the document.
    pLink->SetKindB(END_GENERALIZATION);
    Add(pDoc, pLink);
}

} // namespace

CSize DiagramCanvasSize(int nClasses) {
    const int nColumns = Columns(nClasses);
    // Division rounded up, so a partly filled last row counts. For 435 classes, (435 + 20) / 21
    // gives 21 rows and a canvas of 3820 x 3400.
    const int nRows = std::max(1, (nClasses + nColumns - 1) / nColumns);
    return CSize(2 * MARGIN + nColumns * DIAGRAM_CELL_CX, 2 * MARGIN + nRows * DIAGRAM_CELL_CY);
}

void GenerateDiagram(CTesseraDoc* pDoc, int nClasses) {
    const int nColumns = Columns(nClasses);
    CElementLists none;
    pDoc->LoadElements(DiagramCanvasSize(nClasses), none);
    std::vector<CClassIcon*> icons;
    icons.reserve(static_cast<std::size_t>(nClasses));
    for (int i = 0; i < nClasses; ++i) {
        // Column from the remainder, row from the quotient: with 21 columns, class 25 is in column
        // 4 of row 1, at (740, 180).
        const int x = MARGIN + (i % nColumns) * DIAGRAM_CELL_CX;
        const int y = MARGIN + (i / nColumns) * DIAGRAM_CELL_CY;
        // Created 50 x 30 around a point; layout grows it to the right and down.
        auto* pIcon =
            new CClassIcon(Text("Class" + std::to_string(i)), x + 25, y + 15, ICON_CLASS, TRUE);
        pIcon->m_strAttributes =
            Text("id : int\r\nname : String\r\ncount" + std::to_string(i) + " : long");
        pIcon->m_strOperations = Text("update() : void\r\ntotal() : long");
        if (i % 7 == 0) {
            pIcon->m_strStereotype = "entity";
        }
        Add(pDoc, pIcon);
        icons.push_back(pIcon);
    }
    ChainAssociations(pDoc, icons);
    for (int n = 0; n < nClasses / 10; ++n) {
        // Each tenth class specialises the class below it, or the one before when there is none.
        const int i = 10 * n + 5;
        // With 435 classes, class 5 points to class 26, but class 425 has nothing at 446 and takes
        // 424. The smallest i is 5, so i - 1 is a valid index.
        const int nTarget = i + nColumns < nClasses ? i + nColumns : i - 1;
        AddGeneralization(pDoc, icons[i], icons[nTarget]);
    }
    for (int n = 0; n < nClasses / 10; ++n) {
        const int i = 10 * n + 3;
        // The note and the free line are placed from the corner of class i's cell, 130 to 150
        // down, which keeps their starting points inside the cell height of 160.
        const int x = MARGIN + (i % nColumns) * DIAGRAM_CELL_CX;
        const int y = MARGIN + (i / nColumns) * DIAGRAM_CELL_CY;
        Add(pDoc, new CComment(Text("note " + std::to_string(n)), x + 120, y + 130));
        CList<CPoint> points;
        points.AddTail(CPoint(x, y + 150));
        points.AddTail(CPoint(x + 60, y + 150));
        points.AddTail(CPoint(x + 60, y + 140));
        Add(pDoc, new CFreeLine(n % 2, FALSE, TRUE, points));
    }
}

void GeneratePeerDiagram(CTesseraDoc* pDoc, int nClasses) {
    constexpr int ORIGIN = 40;
    constexpr int PITCH_X = 240;
    constexpr int PITCH_Y = 160;
    const int nColumns = Columns(nClasses);
    const int nRows = std::max(1, (nClasses + nColumns - 1) / nColumns);
    CElementLists none;
    pDoc->LoadElements(CSize(2 * ORIGIN + nColumns * PITCH_X, 2 * ORIGIN + nRows * PITCH_Y), none);
    std::vector<CClassIcon*> icons;
    icons.reserve(static_cast<std::size_t>(nClasses));
    for (int i = 0; i < nClasses; ++i) {
        const int x = ORIGIN + (i % nColumns) * PITCH_X;
        const int y = ORIGIN + (i / nColumns) * PITCH_Y;
        const std::string n = std::to_string(i);
        auto* pIcon = new CClassIcon(Text("Class" + n), x, y, ICON_CLASS, TRUE);
        // Replaces the rectangle from the constructor, so that (x, y) is exactly the top left
        // corner of a 150 x 110 box.
        pIcon->m_rect = CRect(x, y, x + 150, y + 110);
        pIcon->m_strAttributes =
            Text("-id" + n + " : int\r\n-name" + n + " : String\r\n#items" + n + " : List");
        pIcon->m_strOperations = Text("+get" + n + "() : int\r\n+update" + n + "(v : int) : void");
        Add(pDoc, pIcon);
        icons.push_back(pIcon);
    }
    ChainAssociations(pDoc, icons);
    for (int k = 0; k < nClasses / 10; ++k) {
        const int nChild = 10 * k;
        // The parent is one row down, or one row up where no class lies below: with 100 classes in
        // 10 columns, class 0 takes 10 and class 90 takes 80.
        const int nParent = nChild + nColumns < nClasses ? nChild + nColumns : nChild - nColumns;
        if (nParent < 0) {
            continue;
        }
        AddGeneralization(pDoc, icons[nChild], icons[nParent]);
    }
}
