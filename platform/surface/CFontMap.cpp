/*
 * Maps each known Windows face name to a style, each style to an ordered wish list, and keeps the
 * wishes that are installed. Other installed families that support Japanese follow as a last
 * resort. InstallFontSubstitutions runs this lookup for every table name and registers the results
 * with Qt, so later fonts asked for by those names resolve through them.
 */
#include "surface/CFontMap.h"

#include <QFont>
#include <QFontDatabase>

namespace {

enum class EFace { P_GOTHIC, GOTHIC, MINCHO, P_MINCHO };

struct SWindowsFace {
    const char* pszUtf8;
    EFace face;
};

// The full-width names as Japanese Windows shows them, and their ASCII spellings.
constexpr SWindowsFace WINDOWS_FACES[] = {
    {"ＭＳ Ｐゴシック", EFace::P_GOTHIC}, {"ＭＳ ゴシック", EFace::GOTHIC},
    {"ＭＳ 明朝", EFace::MINCHO},         {"ＭＳ Ｐ明朝", EFace::P_MINCHO},
    {"System", EFace::P_GOTHIC},          {"MS PGothic", EFace::P_GOTHIC},
    {"MS Gothic", EFace::GOTHIC},         {"MS Mincho", EFace::MINCHO},
    {"MS PMincho", EFace::P_MINCHO},
};

QStringList Preferred(EFace face) {
    const QStringList pGothic = {"IPAPGothic", "IPAGothic", "IPAexGothic", "Noto Sans CJK JP",
                                 "Noto Sans JP"};
    const QStringList gothic = {"IPAGothic", "IPAPGothic", "IPAexGothic", "Noto Sans Mono CJK JP",
                                "Noto Sans CJK JP"};
    switch (face) {
    case EFace::P_GOTHIC:
        return pGothic;
    case EFace::GOTHIC:
        return gothic;
    case EFace::MINCHO:
        // The serif faces come first and the gothic list follows, so with only IPAGothic and Noto
        // Sans CJK JP installed, "MS Mincho" yields those two, in that order.
        return QStringList{"IPAMincho", "IPAPMincho", "IPAexMincho"} + gothic;
    case EFace::P_MINCHO:
        return QStringList{"IPAPMincho", "IPAMincho", "IPAexMincho"} + pGothic;
    }
    return pGothic;
}

} // namespace

QStringList CFontMap::SubstitutesFor(const QString& strWindowsFace) {
    const SWindowsFace* pFound = nullptr;
    for (const SWindowsFace& f : WINDOWS_FACES) {
        // The whole name must match, ignoring case: "ms gothic" is found, while a name outside the
        // table gets an empty list.
        if (strWindowsFace.compare(QString::fromUtf8(f.pszUtf8), Qt::CaseInsensitive) == 0) {
            pFound = &f;
            break;
        }
    }
    if (pFound == nullptr) {
        return {};
    }
    const QStringList installed = QFontDatabase::families();
    QStringList result;
    for (const QString& name : Preferred(pFound->face)) {
        if (installed.contains(name, Qt::CaseInsensitive) &&
            !result.contains(name, Qt::CaseInsensitive)) {
            result.append(name);
        }
    }
    // Any face that writes Japanese beats a Latin fallback with empty boxes.
    for (const QString& name : QFontDatabase::families(QFontDatabase::Japanese)) {
        // Faces already taken from the wish list keep their earlier, better place.
        if (!result.contains(name, Qt::CaseInsensitive)) {
            result.append(name);
        }
    }
    return result;
}

void CFontMap::InstallFontSubstitutions() {
    for (const SWindowsFace& f : WINDOWS_FACES) {
        QString name = QString::fromUtf8(f.pszUtf8);
        QStringList substitutes = SubstitutesFor(name);
        // insertSubstitutions adds to a list that already exists, so the old one is dropped first;
        // otherwise its entries would stay ahead of the new ones.
        QFont::removeSubstitutions(name);
        if (!substitutes.isEmpty()) {
            QFont::insertSubstitutions(name, substitutes);
        }
    }
}
