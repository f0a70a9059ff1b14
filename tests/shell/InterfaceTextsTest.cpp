/*
 * Opens the editor's dialogs, message boxes and main window under chosen desktop locales and
 * checks the language of what they show. CDesktopLocale first sets the environment and the
 * catalogue; the window is then built, TextsOf flattens it to a list of CShownText, and
 * EnglishFaults or OwnTexts reduces that list to strings a test can compare. Modal windows block
 * their caller, so WalkWhenModal is armed before the call that opens one. The catalogue's language
 * is shared by the whole process, so a locale object has to outlive the windows made under it.
 */
#include "../dialogs/DialogTestUtil.h"
#include "EditorShellTest.h"
#include "ReportCapture.h"

#include "core/CCatalogue.h"
#include "dialogs/CClassPropDlg.h"
#include "dialogs/CCommentPropDlg.h"
#include "dialogs/CFreeLinePropDlg.h"
#include "dialogs/CLinkEndDlg.h"
#include "dialogs/CLinkPropDlg.h"
#include "dialogs/CNotePropDlg.h"
#include "dialogs/CObjectPropDlg.h"
#include "dialogs/CPackagePropDlg.h"
#include "dialogs/CPictureExportDlg.h"
#include "dialogs/CSettingsDlg.h"
#include "dialogs/CStatePropDlg.h"
#include "dialogs/CTextEntryDlg.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "framework/CMDIChildWnd.h"
#include "shell/CAboutDlg.h"
#include "shell/CRecoveryDlg.h"
#include "view/COutputSession.h"
#include "view/CTesseraView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Kana, kanji, CJK punctuation and the full- and half-width forms.
bool HasJapanese(const QString& str) {
    // Half-width kana, as in ｷｬﾝｾﾙ, start at U+FF66 and so fall in the last range; without it most
    // dialog captions here would pass for English. One character in range is enough to match.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return japanese.match(str).hasMatch();
}

// What a catalogue lookup gives back for an id it does not know.
bool IsBareId(const QString& str) {
    // "recovery.recordUnreadable" matches; "OK", "..." and "Line type:" do not. A plain file name
    // such as shop.cdg has the same shape, which is why EnglishFaults puts this question only to
    // texts not marked as data.
    static const QRegularExpression id(QStringLiteral("^[a-z]+\\.[A-Za-z0-9.]+$"));
    return id.match(str).hasMatch();
}

// One text a user can read in a window. Document data (names, stereotypes, paths) sits in
// edits, lists and combo boxes; the fixtures keep it ASCII, so in English every text counts.
struct CShownText {
    QString strText;
    // The kind of control the text came from; it only serves to make a failure readable.
    std::string strWhere;
    // True for document data: OwnTexts leaves such a text out and EnglishFaults skips the bare-id
    // test for it, but Japanese in it still counts as a fault.
    bool bData = false;
};

// Drops empty texts, so callers need not test for a missing tip or caption, and the counts the
// tests make are of texts that really show something.
void AddText(std::vector<CShownText>& texts, const QString& str, const char* pszWhere,
             bool bData = false) {
    if (!str.isEmpty()) {
        texts.push_back({str, pszWhere, bData});
    }
}

void AddActions(std::vector<CShownText>& texts, const QList<QAction*>& actions) {
    for (QAction* pAction : actions) {
        AddText(texts, pAction->text(), "action");
        // QAction answers with its own text when no tip was set, so an equal tip is left out
        // instead of being listed twice. The answer has its ampersand stripped, so an action
        // "&Open" without a tip still adds "Open".
        AddText(texts, pAction->toolTip() == pAction->text() ? QString() : pAction->toolTip(),
                "action tip");
        AddText(texts, pAction->statusTip(), "action prompt");
        // Submenus are followed to any depth, because their actions belong to the submenu and are
        // not in the list passed in.
        if (QMenu* pMenu = pAction->menu()) {
            AddActions(texts, pMenu->actions());
        }
    }
}

// Every text of the window and of its controls, shown or hidden (a tab page's controls are
// hidden until it is chosen): captions, labels, buttons, group titles, tabs, headers, tips,
// list items, menus and toolbars.
std::vector<CShownText> TextsOf(QWidget* pWindow) {
    std::vector<CShownText> texts;
    AddText(texts, pWindow->windowTitle(), "caption");
    // The details sit in a text edit, which the loop below marks as data. Reading them from the
    // box as well puts them under the bare-id test.
    if (auto* pBox = qobject_cast<QMessageBox*>(pWindow)) {
        AddText(texts, pBox->informativeText(), "message");
        AddText(texts, pBox->detailedText(), "details");
    }
    // findChildren goes through all levels but leaves out the window itself, hence the prepend:
    // the window may have a tip or be one of the kinds handled below.
    QList<QWidget*> widgets = pWindow->findChildren<QWidget*>();
    widgets.prepend(pWindow);
    for (QWidget* pWidget : widgets) {
        AddText(texts, pWidget->toolTip(), "tip");
        // None of the classes tested in this chain derives from another, so a widget takes at most
        // one branch and the order of the branches is free. A new branch for a base class would
        // have to come last.
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            AddText(texts, pLabel->text(), "label");
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
            AddText(texts, pButton->text(), "button");
        } else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget)) {
            AddText(texts, pGroup->title(), "group");
        } else if (auto* pTabs = qobject_cast<QTabBar*>(pWidget)) {
            for (int i = 0; i < pTabs->count(); ++i) {
                AddText(texts, pTabs->tabText(i), "tab");
                AddText(texts, pTabs->tabToolTip(i), "tab tip");
            }
        } else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
            for (int i = 0; i < pCombo->count(); ++i) {
                // A combo box that can be typed into is counted as holding document data; the
                // items of a fixed one are the program's own choices.
                AddText(texts, pCombo->itemText(i), "combo item", pCombo->isEditable());
            }
        } else if (auto* pList = qobject_cast<QListWidget*>(pWidget)) {
            for (int i = 0; i < pList->count(); ++i) {
                AddText(texts, pList->item(i)->text(), "list item", true);
            }
        } else if (auto* pTree = qobject_cast<QTreeWidget*>(pWidget)) {
            // Column headers are the program's words, while the rows below them are data. Only
            // top-level rows are read, not their children.
            for (int nColumn = 0; nColumn < pTree->columnCount(); ++nColumn) {
                AddText(texts, pTree->headerItem()->text(nColumn), "header");
            }
            for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
                for (int nColumn = 0; nColumn < pTree->columnCount(); ++nColumn) {
                    AddText(texts, pTree->topLevelItem(i)->text(nColumn), "tree item", true);
                    AddText(texts, pTree->topLevelItem(i)->toolTip(nColumn), "tree tip", true);
                }
            }
        } else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
            AddText(texts, pEdit->text(), "edit", true);
            // Unlike the text typed into the edit, the placeholder is supplied by the program, so
            // it is not marked as data.
            AddText(texts, pEdit->placeholderText(), "placeholder");
        } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget)) {
            AddText(texts, pText->toPlainText(), "edit", true);
        } else if (auto* pRich = qobject_cast<QTextEdit*>(pWidget)) {
            AddText(texts, pRich->toPlainText(), "text", true);
        } else if (auto* pBar = qobject_cast<QMenuBar*>(pWidget)) {
            // A menu that is also a child widget of the window is met again in the next branch, so
            // one action can be listed more than once. That does no harm to a search for faults,
            // but it matters to anyone comparing exact lists.
            AddActions(texts, pBar->actions());
        } else if (auto* pMenu = qobject_cast<QMenu*>(pWidget)) {
            AddActions(texts, pMenu->actions());
        } else if (auto* pToolBar = qobject_cast<QToolBar*>(pWidget)) {
            AddText(texts, pToolBar->windowTitle(), "toolbar");
            AddActions(texts, pToolBar->actions());
        }
    }
    return texts;
}

// The English faults: a Japanese text or a bare id. The language menu names Japanese in its
// own script in every language.
std::vector<std::string> EnglishFaults(const std::vector<CShownText>& texts) {
    std::vector<std::string> faults;
    for (const CShownText& text : texts) {
        // Both words are cut from a copy and only the rest is judged: 日本語 alone leaves nothing and
        // passes, while 日本語版 leaves 版 and is a fault. The report below still quotes the full text.
        const QString strOther =
            QString(text.strText).remove(QStringLiteral("日本語")).remove(QStringLiteral("言語"));
        if (HasJapanese(strOther) || (!text.bData && IsBareId(text.strText))) {
            faults.push_back(text.strWhere + ": " + text.strText.toStdString());
        }
    }
    return faults;
}

// The program's own texts (not document data), sorted, to compare with the Japanese ones.
std::vector<std::string> OwnTexts(const std::vector<CShownText>& texts) {
    std::vector<std::string> own;
    for (const CShownText& text : texts) {
        if (!text.bData) {
            own.push_back(text.strText.toStdString());
        }
    }
    // Sorting makes the comparison independent of the order in which the widgets were created.
    // Duplicates stay, so a dialog with three "..." buttons has to be expected with three.
    std::sort(own.begin(), own.end());
    return own;
}

// Takes a copy, so the expected lists in the table can stay in reading order; the ordering is the
// same byte order OwnTexts uses.
std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Sets the locale variables as a desktop would and lets the catalogue follow them, as the
// editor does at start; everything is put back afterwards.
class CDesktopLocale {
public:
    explicit CDesktopLocale(const char* pszLang) {
        // The other three variables take precedence over LANG, so a value inherited from the
        // environment of the test run would hide the one set below. Each is saved before it is
        // cleared, and an unset variable is kept apart from an empty one so that the destructor
        // can tell them apart.
        for (const char* pszName : NAMES) {
            m_saved.push_back(qEnvironmentVariableIsSet(pszName)
                                  ? std::optional<QByteArray>(qgetenv(pszName))
                                  : std::nullopt);
            qunsetenv(pszName);
        }
        qputenv("LANG", pszLang);
        // Changing the environment is followed by an explicit switch of the catalogue. With
        // en_US.UTF-8 the tests expect English from this, with C they expect Japanese.
        CCatalogue::SetLanguage(CCatalogue::SystemLanguage());
    }
    ~CDesktopLocale() {
        for (std::size_t i = 0; i < std::size(NAMES); ++i) {
            if (m_saved[i]) {
                qputenv(NAMES[i], *m_saved[i]);
            } else {
                qunsetenv(NAMES[i]);
            }
        }
        // Goes back to Japanese, not to the language found at construction. Two of these objects
        // should therefore follow one another and not be nested: the end of the inner one would
        // leave the outer one's block in Japanese.
        CCatalogue::SetLanguage(ELanguage::Japanese);
    }
    // A copy would put the environment back a second time, at a moment nobody expects.
    CDesktopLocale(const CDesktopLocale&) = delete;
    CDesktopLocale& operator=(const CDesktopLocale&) = delete;

private:
    static constexpr const char* NAMES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Holds one entry per name, in the order of NAMES; the destructor pairs the two by index.
    std::vector<std::optional<QByteArray>> m_saved;
};

// What the dialogs show of a document: plain ASCII, so that any Japanese is the program's.
struct CFixture {
    // Dialogs are handed pointers to the icon, the comment and the stereotypes, so a fixture has
    // to be declared before the dialog made from it, and is then destroyed after it.
    CClassIcon icon{CString("Order"), 10, 10, IconKind::ICON_CLASS, TRUE};
    CComment comment{CString("note"), 10, 10};
    CStringList stereotypes;
    CFixture() {
        icon.m_strStereotype = "entity";
        icon.m_strAttributes = "id";
        icon.m_strDocument = "/tmp/order-notes.txt";
        stereotypes.AddTail(CString("entity"));
        stereotypes.AddTail(CString("control"));
    }
};

// Builds a property dialog for the fixture's one icon without running it modally. The kind is
// written into that shared icon, so a fixture serves one such dialog at a time. The members are
// filled in before Create so that they are in place when the controls are set up.
template <class TDlg> std::unique_ptr<QWidget> IconDialog(CFixture& fixture, IconKind nKind) {
    auto pDlg = std::make_unique<Quiet<TDlg>>();
    fixture.icon.m_nKind = nKind;
    pDlg->m_pIcon = &fixture.icon;
    pDlg->m_rcWindow = CRect();
    // Only the class dialog is given stereotypes. With "if constexpr" the line is not compiled for
    // the other dialog types, which therefore need no such member.
    if constexpr (std::is_same_v<TDlg, CClassPropDlg>) {
        pDlg->m_pStereotypes = &fixture.stereotypes;
    }
    // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
    // pointer; a failed Create is recorded and the test goes on.
    EXPECT_TRUE(pDlg->Create());
    return pDlg;
}

// Takes over a dialog whose members the caller has already set, creates it, and hands it on as a
// plain QWidget, the type CDialogCase works with.
template <class TDlg> std::unique_ptr<QWidget> Opened(std::unique_ptr<TDlg> pDlg) {
    EXPECT_TRUE(pDlg->Create());
    return pDlg;
}

// Offers three different records: one with a title but no path, one of a named file with a staged
// save, and one with a problem. The dialog needs nothing from the fixture and no Create.
std::unique_ptr<QWidget> RecoveryDialog(CFixture&) {
    std::vector<CRecoveryEntry> entries(3);
    entries[0].strDataPath = QStringLiteral("/tmp/r/1.cdg");
    entries[0].strTitle = QStringLiteral("Tessera1");
    entries[1].strDataPath = QStringLiteral("/tmp/r/2.cdg");
    entries[1].strPathName = QStringLiteral("/home/u/shop.cdg");
    entries[1].bStagedSave = true;
    entries[2].strDataPath = QStringLiteral("/tmp/r/3.cdg");
    // Looked up in the language of the moment, so the entries have to be built anew for each
    // locale.
    entries[2].strProblem = Tr("recovery.recordUnreadable");
    return std::make_unique<CRecoveryDlg>(entries, QStringLiteral("/tmp/r"));
}

// The property, settings and export dialogs, the About box and the recovery offer, each with
// the texts it shows in Japanese where they are the editor's long-standing ones (empty: the
// newer dialogs, where the Japanese texts need only be there).
struct CDialogCase {
    const char* pszName;
    // Called once per language, after the switch, so that no window is carried over from one
    // language to the other.
    std::function<std::unique_ptr<QWidget>(CFixture&)> make;
    // The order is free, since both sides are sorted, but each repeated text has to be listed as
    // often as it shows.
    std::vector<std::string> japanese;
};

// The texts the property dialogs with pages have in common. DIALOGS copies these lists while the
// program starts, and objects in one file are initialised from top to bottom, so the lists have to
// stay above it.
const std::vector<std::string> PAGES = {
    "基本", "表示",         "ﾄﾞｷｭﾒﾝﾄ", "ｶﾗｰ:", "...",  "ﾃｷｽﾄｶﾗｰ:",
    "...",  "関連ﾄﾞｷｭﾒﾝﾄ:", "...",     "OK",   "ｷｬﾝｾﾙ"};
// The link dialog shows this set twice, the link end dialog once.
const std::vector<std::string> END_KINDS = {"関連",      "単方向", "集約",
                                            "ｺﾝﾎﾟｼﾞｼｮﾝ", "汎化",   "限定子"};

// Appends the lists one after another and keeps duplicates: the link dialog's two END_KINDS and
// five further texts give 6 + 6 + 5 = 17 entries.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A row's name becomes part of a test name, so it has to stay unique after its spaces are
// replaced.
const CDialogCase DIALOGS[] = {
    {"class", [](CFixture& f) { return IconDialog<CClassPropDlg>(f, IconKind::ICON_CLASS); },
     Join({PAGES, {"ｱｲｺﾝ", "ｸﾗｽ", "ｲﾝﾀｰﾌｪｰｽ", "ｱｸﾀｰ", "属性の表示", "操作の表示"}})},
    {"package", [](CFixture& f) { return IconDialog<CPackagePropDlg>(f, IconKind::ICON_PACKAGE); },
     PAGES},
    {"use case", [](CFixture& f) { return IconDialog<CPackagePropDlg>(f, IconKind::ICON_USECASE); },
     PAGES},
    {"note", [](CFixture& f) { return IconDialog<CNotePropDlg>(f, IconKind::ICON_NOTE); }, PAGES},
    {"object", [](CFixture& f) { return IconDialog<CObjectPropDlg>(f, IconKind::ICON_OBJECT); },
     Join({PAGES, {":", "属性の表示", "操作の表示"}})},
    {"state", [](CFixture& f) { return IconDialog<CStatePropDlg>(f, IconKind::ICON_STATE); },
     Join({PAGES,
           {"ｱｲｺﾝ", "開始状態", "終了状態", "状態/ｱｸｼｮﾝ状態", "ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ", "ｼｸﾞﾅﾙ(送信)",
            "ｼｸﾞﾅﾙ(受信)", "ﾌｫｰｸ/ｼﾞｮｲﾝ(縦)", "ﾌｫｰｸ/ｼﾞｮｲﾝ(横)", "ｱｸｼｮﾝ/\nｱｸﾃｨﾋﾞﾃｨの表示"}})},
    {"text",
     [](CFixture& f) {
         auto pDlg = std::make_unique<Quiet<CCommentPropDlg>>();
         pDlg->m_pComment = &f.comment;
         return Opened(std::move(pDlg));
     },
     {"基本", "表示", "ｶﾗｰ:", "...", "ﾃｷｽﾄｶﾗｰ:", "...", "OK", "ｷｬﾝｾﾙ"}},
    {"link",
     [](CFixture&) {
         auto pDlg = std::make_unique<Quiet<CLinkPropDlg>>();
         // Names and key are document data, so the expected list below does not contain them.
         pDlg->m_strNameA = "Order";
         pDlg->m_strNameB = "Item";
         pDlg->m_strTextA = "key";
         return Opened(std::move(pDlg));
     },
     Join({END_KINDS, END_KINDS, {"Line type:", "実線", "点線", "OK", "ｷｬﾝｾﾙ"}})},
    {"link end",
     [](CFixture&) {
         auto pDlg = std::make_unique<Quiet<CLinkEndDlg>>();
         pDlg->m_strName = "Order";
         return Opened(std::move(pDlg));
     },
     Join({END_KINDS, {"OK", "ｷｬﾝｾﾙ"}})},
    {"free line",
     [](CFixture&) { return Opened(std::make_unique<Quiet<CFreeLinePropDlg>>()); },
     {"←", "→", "実線", "点線", "OK", "ｷｬﾝｾﾙ"}},
    {"text entry",
     [](CFixture&) { return Opened(std::make_unique<Quiet<CTextEntryDlg>>()); },
     {"OK", "ｷｬﾝｾﾙ"}},
    {"settings",
     [](CFixture& f) {
         auto pDlg = std::make_unique<Quiet<CSettingsDlg>>();
         pDlg->m_stereotypes = f.stereotypes;
         pDlg->m_nUndoMax = 10;
         pDlg->m_nWidth = 800;
         pDlg->m_nHeight = 600;
         return Opened(std::move(pDlg));
     },
     {"設定情報", "画面ｻｲｽﾞ:", "幅", "高さ", "Undo回数:", "有限", "最大回数：", "ｽﾃﾚｵﾀｲﾌﾟ", "追加",
      "削除", "OK", "ｷｬﾝｾﾙ"}},
    {"about",
     [](CFixture&) { return Opened(std::make_unique<CAboutDlg>()); },
     {"Tesseraのﾊﾞｰｼﾞｮﾝ情報", "Tessera Version 0.03", "OK"}},
    {"picture export",
     [](CFixture&) { return Opened(std::make_unique<Quiet<CPictureExportDlg>>()); },
     {}},
    {"recovery", RecoveryDialog, {}},
};

class DialogTexts : public testing::TestWithParam<CDialogCase> {};

TEST_P(DialogTexts, EnglishShowsNoJapaneseAndTheCLocaleShowsTheJapaneseTexts) {
    const CDialogCase& c = GetParam();
    {
        // The English half has a block of its own, so its dialog, fixture and locale are gone, in
        // that order, before the second locale saves the environment.
        CDesktopLocale locale("en_US.UTF-8");
        ASSERT_EQ(CCatalogue::GetLanguage(), ELanguage::English);
        CFixture fixture;
        std::unique_ptr<QWidget> pDlg = c.make(fixture);
        const std::vector<CShownText> texts = TextsOf(pDlg.get());
        EXPECT_EQ(EnglishFaults(texts), std::vector<std::string>()) << c.pszName;
        // An empty window would have no faults and pass. Two is the least a dialog in the table
        // shows: text entry has just its OK and cancel buttons.
        EXPECT_GE(OwnTexts(texts).size(), 2u) << c.pszName;
    }
    CDesktopLocale locale("C");
    ASSERT_EQ(CCatalogue::GetLanguage(), ELanguage::Japanese);
    CFixture fixture;
    std::unique_ptr<QWidget> pDlg = c.make(fixture);
    const std::vector<CShownText> texts = TextsOf(pDlg.get());
    if (!c.japanese.empty()) {
        EXPECT_EQ(OwnTexts(texts), Sorted(c.japanese)) << c.pszName;
    } else {
        // Here data is tested for bare ids too, which works as long as the fixtures hold nothing
        // of that shape: "/tmp/r/1.cdg" starts with a slash and "Tessera1" has no dot.
        for (const CShownText& text : texts) {
            EXPECT_FALSE(IsBareId(text.strText)) << c.pszName << " " << text.strWhere;
        }
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const CShownText& t) {
            return HasJapanese(t.strText);
        })) << c.pszName;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTexts, testing::ValuesIn(DIALOGS),
                         [](const testing::TestParamInfo<CDialogCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "use
                             // case" becomes "use_case".
                             std::string str = info.param.pszName;
                             std::replace(str.begin(), str.end(), ' ', '_');
                             return str;
                         });

// Faults of texts that are not windows: the prompts and reports a path raised.
std::vector<std::string> EnglishFaults(const QStringList& messages) {
    // The messages are added as program texts, so a bare id counts as a fault. A file name inside
    // a sentence does not, because the pattern has to match the whole text.
    std::vector<CShownText> texts;
    for (const QString& str : messages) {
        AddText(texts, str, "message");
    }
    return EnglishFaults(texts);
}

// Walks the modal window of type T that the caller is about to open, then closes it.
template <class T> void WalkWhenModal(std::vector<CShownText>& texts) {
    WhenModal<T>([&texts](T* pWindow) {
        texts = TextsOf(pWindow);
        pWindow->reject();
    });
}

// A running framework application, so that its message boxes are real ones.
class CBoxApp : public CWinApp {
public:
    CBoxApp() : CWinApp("Tessera") {}
    BOOL InitInstance() override {
        // The boxes are recorded in this order, and the expected lists of the test follow it.
        for (UINT nType : {MB_OK | MB_ICONEXCLAMATION, MB_OKCANCEL, MB_YESNO | MB_ICONQUESTION,
                           MB_YESNOCANCEL | MB_ICONEXCLAMATION}) {
            std::vector<CShownText> texts;
            WalkWhenModal<QMessageBox>(texts);
            ShowMessageBox(QStringLiteral("prompt"), nType);
            m_boxes.push_back(OwnTexts(texts));
        }
        return FALSE;
    }
    std::vector<std::vector<std::string>> m_boxes;
};

TEST(MessageBoxTexts, TheButtonsSpeakTheDesktopsLanguage) {
    CReportCapture reports;
    {
        CDesktopLocale locale("en_GB.UTF-8");
        // The block ends the application and its locale before the second pair is made.
        CBoxApp app;
        app.Run();
        // Each list is in byte order: "&" comes before letters and capitals before small letters.
        // In the Japanese lists below, kana follow all ASCII texts, and half-width kana come last.
        EXPECT_EQ(app.m_boxes, (std::vector<std::vector<std::string>>{
                                   {"OK", "Tessera", "prompt"},
                                   {"Cancel", "OK", "Tessera", "prompt"},
                                   {"&No", "&Yes", "Tessera", "prompt"},
                                   {"&No", "&Yes", "Cancel", "Tessera", "prompt"}}));
    }
    CDesktopLocale locale("C");
    CBoxApp app;
    app.Run();
    EXPECT_EQ(app.m_boxes, (std::vector<std::vector<std::string>>{
                               {"OK", "Tessera", "prompt"},
                               {"OK", "Tessera", "prompt", "ｷｬﾝｾﾙ"},
                               {"Tessera", "prompt", "いいえ(&N)", "はい(&Y)"},
                               {"Tessera", "prompt", "いいえ(&N)", "はい(&Y)", "ｷｬﾝｾﾙ"}}));
}

// The prompts the dialogs themselves raise on OK.
TEST(MessageBoxTexts, TheDialogsPromptsAreEnglishInEnglish) {
    CDesktopLocale locale("en_US.UTF-8");
    CFixture fixture;
    std::vector<CString> prompts;
    {
        Quiet<CClassPropDlg> dlg;
        dlg.m_pIcon = &fixture.icon;
        dlg.m_pStereotypes = &fixture.stereotypes;
        Open(dlg);
        // Each OK has to raise a prompt and leave the dialog open, or the second value could not
        // be tried.
        Type(dlg, 1019, "256");
        Click(dlg, IDOK);
        Type(dlg, 1019, "red");
        Click(dlg, IDOK);
        // The prompts belong to the dialog, so they are copied out before the block destroys it.
        prompts.insert(prompts.end(), dlg.m_prompts.begin(), dlg.m_prompts.end());
    }
    // An empty text is refused because text is required here, a text of two lines because of its
    // line break.
    for (const char* pszTyped : {"", "a\nb"}) {
        Quiet<CTextEntryDlg> dlg;
        dlg.m_bRequireText = TRUE;
        Open(dlg);
        dlg.SetDlgItemText(1000, CString::FromUtf8(pszTyped));
        Click(dlg, IDOK);
        prompts.insert(prompts.end(), dlg.m_prompts.begin(), dlg.m_prompts.end());
    }
    QStringList messages;
    for (const CString& str : prompts) {
        messages << str.ToUnicode();
    }
    // Two prompts from each dialog. Without the count, a prompt that failed to appear would go
    // unnoticed, as there would be no text to find fault with.
    EXPECT_EQ(messages.size(), 4) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(EnglishFaults(messages), std::vector<std::string>());
}

using EditorTexts = EditorShellTest;

// The main window with a document: menus, toolbars, status bar, the window menus of the
// document's frame, and the C locale's Japanese.
TEST_F(EditorTexts, TheMainWindowFollowsTheDesktop) {
    {
        CDesktopLocale locale("en_US.UTF-8");
        ASSERT_TRUE(StartEditor({QStringLiteral(TESSERA_EXAMPLES_CDG)}));
        const std::vector<CShownText> texts = TextsOf(EditorMain());
        EXPECT_EQ(EnglishFaults(texts), std::vector<std::string>());
        EXPECT_GT(texts.size(), 100u);
        // The editor is a member of the test fixture, so the end of the block would not destroy
        // it; it has to go while its own locale still holds.
        m_pEditor.reset();
    }
    CDesktopLocale locale("C");
    ASSERT_TRUE(StartEditor({QStringLiteral(TESSERA_EXAMPLES_CDG)}));
    const std::vector<std::string> own = OwnTexts(TextsOf(EditorMain()));
    for (const char* pszText : {"ﾌｧｲﾙ(&F)", "編集(&E)", "ﾚﾃﾞｨ", "ﾌﾟﾛﾊﾟﾃｨ", "ﾍﾙﾌﾟ(&H)"}) {
        // Only the presence of these texts is checked, so added menus or tools do not disturb the
        // test.
        EXPECT_NE(std::find(own.begin(), own.end(), pszText), own.end()) << pszText;
    }
}

// The messages and choosers the editor raises along its paths, in English: the question on
// closing a changed document, failures to open, to save and to export, a diagram text that
// cannot be imported, the import's report, the chooser of a Markdown text's diagrams, Arrange's
// direction, printing and the file dialog.
TEST_F(EditorTexts, ItsMessagesAndChoosersAreEnglishInEnglish) {
    CDesktopLocale locale("en_US.UTF-8");
    CReportCapture reports;
    ASSERT_TRUE(StartEditor({QStringLiteral(TESSERA_EXAMPLES_CDG)}));
    CTesseraDoc* pDoc = ActiveEditorDocument();
    ASSERT_NE(pDoc, nullptr);

    // Makes SaveModified ask its question; the FALSE expected next means that the document may not
    // be closed.
    pDoc->SetModifiedFlag(TRUE);
    EXPECT_FALSE(pDoc->SaveModified());
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(pDoc->OnSaveDocument(FilePath(QStringLiteral("missing/a.cdg"))));
    EXPECT_EQ(m_pEditor->OpenDocumentFile(QStringLiteral(TESSERA_TEST_DATA "/truncated.cdg")),
              nullptr);
    EXPECT_EQ(m_pEditor->OpenDocumentFile(
                  WriteTestFile("seq.puml", "@startuml\nparticipant A\n@enduml\n")),
              nullptr);
    // A folder of our own: in /proc the dialog's type column reads /proc/kmsg, which blocks
    // for the superuser.
    WhenModal<QFileDialog>([this](QFileDialog* pDlg) {
        pDlg->selectFile(FilePath(QStringLiteral("missing/out.bmp")));
        // The qualified call skips QFileDialog's own accept with its checks of the chosen name, so
        // the path in the missing folder reaches the export and fails there.
        pDlg->QDialog::accept();
    });
    EditorMain()->RouteCommand(ID_BITMAP_EXPORT);
    WhenModal<QFileDialog>([this](QFileDialog* pDlg) {
        // This folder exists; what the export turns down is the jpg name.
        pDlg->selectFile(FilePath(QStringLiteral("out.jpg")));
        pDlg->QDialog::accept();
    });
    EditorMain()->RouteCommand(ID_PICTURE_EXPORT);
    // A new, empty document has nothing to print.
    EditorMain()->RouteCommand(ID_FILE_NEW);
    EditorMain()->RouteCommand(ID_FILE_PRINT);
    const QStringList messages = reports.Take();
    // One message for each step above: the question on closing, the save, the two files that do
    // not open, the two exports and the print of an empty document.
    EXPECT_EQ(messages.size(), 7) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(EnglishFaults(messages), std::vector<std::string>());

    struct CWindowCase {
        const char* pszName;
        std::function<void(std::vector<CShownText>&)> open;
    };
    // The order matters, because the windows share one editor. The first case opens a document
    // with a class in it, which replaces the empty one as the active document; Arrange and
    // printing then work on it, since the cancelled Markdown chooser opens nothing.
    const CWindowCase windows[] = {
        {"import report",
         [this](std::vector<CShownText>& texts) {
             ASSERT_NE(m_pEditor->OpenDocumentFile(WriteTestFile(
                           "shop.puml", "@startuml\nskinparam x y\nclass A\n@enduml\n")),
                       nullptr);
             // The report is not modal: it is still open when OpenDocumentFile has returned, so it
             // is read directly and closed by hand. A failed ASSERT leaves only this lambda, and
             // the empty list then fails the size check in the loop.
             ASSERT_TRUE(m_pEditor->m_pLastReport);
             texts = TextsOf(m_pEditor->m_pLastReport);
             m_pEditor->m_pLastReport->close();
         }},
        {"Markdown chooser",
         [this](std::vector<CShownText>& texts) {
             // Two diagrams in one text make the editor ask which to open; cancelling gives no
             // document.
             WalkWhenModal<QInputDialog>(texts);
             EXPECT_EQ(m_pEditor->OpenDocumentFile(WriteTestFile(
                           "notes.md", "```plantuml\n@startuml\nclass A\n@enduml\n```\n"
                                       "```mermaid\nclassDiagram\nclass B\n```\n")),
                       nullptr);
         }},
        {"Arrange",
         [this](std::vector<CShownText>& texts) {
             WalkWhenModal<QInputDialog>(texts);
             ActiveEditorView()->OnArrange();
         }},
        {"print",
         [this](std::vector<CShownText>& texts) {
             // With a PDF file as its output the printer object needs no installed printer.
             ActiveEditorView()->GetOutputSession().GetPrinter()->setOutputFileName(
                 FilePath(QStringLiteral("printed.pdf")));
             WalkWhenModal<QDialog>(texts);
             EditorMain()->RouteCommand(ID_FILE_PRINT);
         }},
        {"print preview",
         [this](std::vector<CShownText>& texts) {
             WalkWhenModal<QDialog>(texts);
             EditorMain()->RouteCommand(ID_FILE_PRINT_PREVIEW);
         }},
        {"file dialog",
         [this](std::vector<CShownText>& texts) {
             WalkWhenModal<QDialog>(texts);
             QString strName = FilePath(QStringLiteral("a.cdg"));
             // The qualified name runs the framework's version even if the editor's class
             // overrides it, so a real file dialog opens.
             m_pEditor->CWinApp::DoPromptFileName(strName, TRUE,
                                                  m_pEditor->GetDocTemplates().front().get());
         }},
    };
    for (const CWindowCase& c : windows) {
        std::vector<CShownText> texts;
        c.open(texts);
        // Fails for a window that never opened, whose empty list would otherwise count as
        // faultless.
        EXPECT_GE(OwnTexts(texts).size(), 3u) << c.pszName;
        EXPECT_EQ(EnglishFaults(texts), std::vector<std::string>()) << c.pszName;
    }
    EXPECT_EQ(reports.Take(), QStringList());
}

} // namespace
