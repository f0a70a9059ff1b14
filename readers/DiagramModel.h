#pragma once

#include "core/Types.h"
#include "elements/IconKinds.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a reader understood of a diagram text, before it becomes a document: texts still in
// Unicode, elements by index.
struct CModelIcon {
    QString strKey; // what relations name it by
    // None for a free text.
    std::optional<IconKind> nKind = ICON_CLASS;
    QString strName;
    QString strStereotype;
    QStringList attributes;
    QStringList operations;
    bool bShowAttributes = true;
    bool bShowOperations = true;
    bool bHasFill = false;
    COLORREF crFill = 0;
    // The package icon whose frame holds this one, or -1.
    int nPackage = -1;
    // The unframed group (PlantUML's together) it belongs to, or -1.
    int nTogether = -1;
    int nLine = 0;
};

struct CModelLink {
    // End A and end B: the icon, the symbol drawn at it (END_*) and its text.
    int nIconA = -1;
    int nIconB = -1;
    int nKindA = 0;
    int nKindB = 0;
    QString strTextA;
    QString strTextB;
    int nStyle = 0;
    // The relation's own label, which becomes a free text.
    QString strLabel;
    // Layout hints: the icon ranked above, ranks between the two (0 side by side), and a
    // link that only guides the layout.
    bool bBAbove = true;
    int nMinLength = 1;
    bool bHidden = false;
    int nLine = 0;
};

struct CModel {
    std::vector<CModelIcon> icons;
    std::vector<CModelLink> links;
    // Unframed groups by index: the parent of each, or -1.
    std::vector<int> togetherParents;
    bool bLeftToRight = false;
};
