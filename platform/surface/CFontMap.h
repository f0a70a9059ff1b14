#pragma once

#include <QString>
#include <QStringList>

// Documents and settings name Windows faces ("ＭＳ Ｐゴシック", "System", ...). Those names stay
// as they are in the data; Qt is told which installed Japanese face stands in for each.
class CFontMap {
public:
    // Call once, after the application object exists.
    static void InstallFontSubstitutions();
    // The installed faces tried for a Windows face name, best first; empty when none fits.
    static QStringList SubstitutesFor(const QString& strWindowsFace);
};

inline void InstallFontSubstitutions() {
    CFontMap::InstallFontSubstitutions();
}
