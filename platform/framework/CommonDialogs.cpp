/*
 * Runs Qt's colour, file and font dialogs modally behind small objects that are filled before
 * DoModal and read after it. Each DoModal builds its Qt dialog from the stored members and writes
 * the choice back only on acceptance, so after IDCANCEL the members still hold what they were
 * given. For files, filter strings are first translated to Qt's form, and the default extension
 * then follows the filter the user picks. Font sizes cross the interface in tenths of a point,
 * while QFont itself holds points.
 */
#include "framework/CommonDialogs.h"

#include "framework/CDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QStringList>
#include <cmath>

// The flags parameter is unnamed because it has no effect here; it only keeps the call form.
CColorDialog::CColorDialog(COLORREF clrInit, DWORD, QWidget* pParentWnd)
    : m_crColor(clrInit), m_pParentWnd(pParentWnd) {}

int CColorDialog::DoModal() {
    QColorDialog dlg(QColor(GetRValue(m_crColor), GetGValue(m_crColor), GetBValue(m_crColor)),
                     m_pParentWnd);
    if (dlg.exec() != QDialog::Accepted) {
        return IDCANCEL;
    }
    QColor c = dlg.selectedColor();
    // Only red, green and blue are carried over; an alpha value would be lost.
    m_crColor = RGB(c.red(), c.green(), c.blue());
    return IDOK;
}

namespace {

// "Text (*.a)|*.a;*.b|...||" to Qt's "Text (*.a);;... (*.a *.b)".
QString ToNameFilters(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Descriptions and patterns alternate, so i moves by two. "Bitmap (*.bmp)|*.bmp||" splits into
    // four parts, the last two empty, and the empty third part ends the loop. A trailing
    // description without patterns is dropped by the i + 1 bound.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) {
            break;
        }
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString suffix = QStringLiteral("(") + patterns + QStringLiteral(")");
        // Qt reads the patterns from the parentheses, so they are added unless the description
        // already ends with exactly the same text. "Text (*.a)" with "*.a;*.b" becomes "Text (*.a)
        // (*.a *.b)".
        filters << (parts[i].endsWith(suffix) ? parts[i] : parts[i] + QLatin1Char(' ') + suffix);
    }
    return filters.join(QStringLiteral(";;"));
}

// The extension a filter's first pattern names ("Picture (*.png)" gives "png"); empty for
// wildcards such as "*.*".
QString FilterExtension(const QString& filter) {
    // The last parenthesis counts, since ToNameFilters may have added a second pair: "Text (*.a)
    // (*.b *.c)" gives "b". Without a parenthesis the index is -1 and the whole text is examined.
    const qsizetype nOpen = filter.lastIndexOf(QLatin1Char('('));
    QString pattern = filter.mid(nOpen + 1).section(QLatin1Char(' '), 0, 0);
    pattern.remove(QLatin1Char(')'));
    if (!pattern.startsWith(QStringLiteral("*."))) {
        return QString();
    }
    const QString ext = pattern.mid(2);
    return ext.isEmpty() || ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?'))
               ? QString()
               : ext;
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* pszDefExt, const QString& strFileName,
                         DWORD dwFlags, const char* pszFilter, QWidget* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(pszDefExt), m_strPathName(strFileName),
      m_dwFlags(dwFlags), m_strFilter(pszFilter), m_pParentWnd(pParentWnd) {}

int CFileDialog::DoModal() {
    QFileDialog dlg(m_pParentWnd);
    if (m_bOpenFileDialog) {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode((m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative of the flag: it switches the overwrite question off.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !(m_dwFlags & OFN_OVERWRITEPROMPT));
    }
    QString ext = m_strDefExt.ToUnicode();
    while (ext.startsWith(QLatin1Char('.'))) {
        ext.remove(0, 1);
    }
    if (!ext.isEmpty() && !ext.contains(QLatin1Char('*')) && !ext.contains(QLatin1Char('?'))) {
        dlg.setDefaultSuffix(ext);
    }
    QString filters = ToNameFilters(m_strFilter.ToUnicode());
    const QStringList filterList = filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dlg.setNameFilter(filters);
        // The index counts from 1. One that is out of range selects nothing and leaves the
        // dialog's own initial filter.
        if (m_nFilterIndex >= 1 && m_nFilterIndex <= filterList.size()) {
            dlg.selectNameFilter(filterList[m_nFilterIndex - 1]);
        }
    }
    // A name typed without an extension gets the one of the filter the user chose.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& filter) {
        const QString ext = FilterExtension(filter);
        // A wildcard filter leaves the suffix set before it in force.
        if (!ext.isEmpty()) {
            dlg.setDefaultSuffix(ext);
        }
    });
    const QString& name = m_strPathName;
    if (!name.isEmpty()) {
        QFileInfo info(QDir::fromNativeSeparators(name));
        // A relative name, or one in a folder that no longer exists, only fills in the file name.
        if (info.isAbsolute() && info.dir().exists()) {
            dlg.setDirectory(info.dir());
        }
        dlg.selectFile(info.fileName());
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    m_strPathName = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
    if (const qsizetype nFilter = filterList.indexOf(dlg.selectedNameFilter()); nFilter >= 0) {
        m_nFilterIndex = static_cast<int>(nFilter) + 1;
    }
    return IDOK;
}

CFontDialog::CFontDialog(const CString& strFaceName, int nPointSize, DWORD, QWidget* pParentWnd)
    : m_font(strFaceName.ToUnicode()), m_pParentWnd(pParentWnd) {
    // 105 becomes 10.5 points; zero or less keeps the default size of QFont.
    if (nPointSize > 0) {
        m_font.setPointSizeF(nPointSize / 10.0);
    }
}

int CFontDialog::DoModal() {
    // A face name such as "System" is drawn with a substitute; the dialog lists installed
    // faces only, so it shows the substitute, and keeping it means keeping the name.
    const QString strShown = QFontInfo(m_font).family();
    QFont shown = m_font;
    shown.setFamily(strShown);
    QFontDialog dlg(shown, m_pParentWnd);
    if (dlg.exec() != QDialog::Accepted) {
        return IDCANCEL;
    }
    QFont chosen = dlg.selectedFont();
    if (chosen.family() == strShown) {
        chosen.setFamily(m_font.family());
    }
    m_font = chosen;
    return IDOK;
}

CString CFontDialog::GetFaceName() const {
    return CString::FromUnicode(m_font.family());
}

// A QFont is sized in points or in pixels, and pointSizeF is -1 in the second case. 10.5 points
// give 105; 16 pixels give 16 * 720 / 96 = 120, which is 12 points.
int CFontDialog::GetSize() const {
    if (m_font.pointSizeF() > 0) {
        return static_cast<int>(std::lround(m_font.pointSizeF() * 10));
    }
    // A font given in pixels: points at the 96 pixels per inch the diagrams are drawn for.
    return static_cast<int>(std::lround(m_font.pixelSize() * 720.0 / 96.0));
}
