/*
 * Supplies the program's strings, menus, accelerators, toolbar layouts and pictures from tables
 * and drawings built into the code and from images in the Qt resource file. The tables are
 * constant function-local statics built on first use, so the pointers handed out stay valid while
 * the program runs and belong to the tables, not to the caller. Command ids tie everything
 * together: the same id leads to a command's string, menu entry, key and button picture, so a new
 * command may need an entry in several places. An unknown id is not an error but gives an empty
 * string, a null pointer, an empty icon or a transparent picture. Instance registers the image
 * file before it returns the single object, so access should go through it.
 */
#include "resources/CTesseraResources.h"

#include "resources/Resource.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <map>

namespace {
// Most command entries hold two texts separated by a newline, a full sentence and then a short
// name, as MFC string resources do; an entry without a newline has only the first. The document
// type's entry is different: it follows MFC's document string with seven fields, in which the
// position gives the meaning, so its empty first field has to stay. The literals must be UTF-8,
// because LoadString decodes them so. An id entered twice raises no error; one of the two texts is
// silently dropped.
const std::map<UINT, const char*>& StringTable() {
    static const std::map<UINT, const char*> table = {
        {IDR_MAINFRAME, "Tessera"},
        {IDR_TESSERATYPE, "\nTessera\nTessera\nTessera ﾌｧｲﾙ (*.cdg)\n.cdg\nTessera.Document\n"
                          "Tessera Document"},
        {AFX_IDS_APP_TITLE, "Tessera"},
        {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},

        {ID_ADD_CLASS, "ｸﾗｽ\nｸﾗｽ"},
        {ID_ADD_ASSOCIATION, "関連\n関連"},
        {ID_ADD_TEXT, "文字の追加\n文字"},
        {ID_ADD_PACKAGE, "ﾊﾟｯｹｰｼﾞ\nﾊﾟｯｹｰｼﾞ"},
        {ID_ADD_NOTE, "ﾉｰﾄ\nﾉｰﾄ"},
        {ID_ADD_FREELINE_ARROW, "補助線の追加\n補助線"},
        {ID_ADD_USECASE, "ﾕｰｽｹｰｽ\nﾕｰｽｹｰｽ"},
        {ID_ADD_OBJECT, "ｵﾌﾞｼﾞｪｸﾄ\nｵﾌﾞｼﾞｪｸﾄ"},
        {ID_ADD_ACTOR, "ｱｸﾀｰ\nｱｸﾀｰ"},
        {ID_ADD_GENERALIZATION, "汎化\n汎化"},
        {ID_ADD_AGGREGATION, "集約\n集約"},
        {ID_ADD_COMPOSITION, "ｺﾝﾎﾟｼﾞｼｮﾝ\nｺﾝﾎﾟｼﾞｼｮﾝ"},
        {ID_ADD_DEPENDENCY, "依存\n依存"},
        {ID_ADD_INTERFACE, "ｲﾝﾀｰﾌｪｰｽ\nｲﾝﾀｰﾌｪｰｽ"},
        {ID_PROPERTIES, "ﾌﾟﾛﾊﾟﾃｨを開く\nﾌﾟﾛﾊﾟﾃｨ"},
        {ID_SET_COLOR, "ｶﾗｰの設定\nｶﾗｰ"},
        {ID_SET_TEXT_COLOR, "ﾃｷｽﾄｶﾗｰの設定\nﾃｷｽﾄｶﾗｰ"},
        {ID_RELATED_DOCUMENT, "関連ﾄﾞｷｭﾒﾝﾄを開く\n関連ﾄﾞｷｭﾒﾝﾄ"},
        {ID_BITMAP_EXPORT, "作業中のﾌｧｲﾙをﾋﾞｯﾄﾏｯﾌﾟで保存"},
        {ID_FONT, "ﾌｫﾝﾄを変更"},
        {ID_PICTURE_EXPORT, "作業中のﾌｧｲﾙを PNG, SVG, PDF, PlantUML または Mermaid で保存"},
        {ID_ADD_FINAL_STATE, "終了状態\n終了状態"},
        {ID_ADD_INITIAL_STATE, "開始状態\n開始状態"},
        {ID_ADD_STATE, "状態/ｱｸｼｮﾝ状態\n状態/ｱｸｼｮﾝ状態"},
        {ID_ADD_DECISION, "ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ\nﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ"},
        {ID_ADD_FORK_V, "ﾌｫｰｸ/ｼﾞｮｲﾝ\nﾌｫｰｸ/ｼﾞｮｲﾝ"},
        {ID_ADD_FORK_H, "ﾌｫｰｸ/ｼﾞｮｲﾝ\nﾌｫｰｸ/ｼﾞｮｲﾝ"},
        {ID_ADD_FREELINE, "補助線の追加\n補助線"},
        {ID_ADD_SIGNAL_RECEIVE, "ｼｸﾞﾅﾙ(受信)\nｼｸﾞﾅﾙ(受信)"},
        {ID_ADD_SIGNAL_SEND, "ｼｸﾞﾅﾙ(送信)\nｼｸﾞﾅﾙ(送信)"},
        {ID_ADD_DIRECTED_ASSOCIATION, "関連\n関連"},
        {ID_ALIGN_LEFT, "左端を揃える\n左端を揃える"},
        {ID_ALIGN_RIGHT, "右端を揃える\n右端を揃える"},
        {ID_ALIGN_BOTTOM, "下を揃える\n下を揃える"},
        {ID_ALIGN_TOP, "上を揃える\n上を揃える"},

        {ID_FILE_NEW, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
        {ID_FILE_OPEN, "既存のﾌｧｲﾙを開く\n開く"},
        {ID_FILE_CLOSE, "作業中のﾌｧｲﾙを閉じる\n閉じる"},
        {ID_FILE_SAVE, "作業中のﾌｧｲﾙを上書きして保存\n保存"},
        {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙを新しい名前で保存\n名前をつけて保存"},
        {ID_FILE_PAGE_SETUP, "用紙、向き、余白を設定\nﾍﾟｰｼﾞ設定"},
        {ID_FILE_PRINT, "作業中のﾌｧｲﾙを印刷\n印刷"},
        {ID_FILE_PRINT_PREVIEW, "印刷結果を画面に表示\n印刷ﾌﾟﾚﾋﾞｭｰ"},
        {ID_EDIT_COPY, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟｰ"},
        {ID_EDIT_CUT, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り"},
        {ID_EDIT_PASTE, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け"},
        {ID_EDIT_SELECT_ALL, "すべてを選択\nすべて選択"},
        {ID_EDIT_UNDO, "直前に行った動作を元に戻す\n元に戻す"},
        {ID_EDIT_REDO, "直前に行った動作を繰り返す\n繰り返す"},
        {ID_WINDOW_NEW, "作業中のｳｨﾝﾄﾞｳを複写して表示\n新規ｳｨﾝﾄﾞｳ"},
        {ID_WINDOW_ARRANGE, "ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列\nｱｲｺﾝの整列"},
        {ID_WINDOW_CASCADE, "ｳｨﾝﾄﾞｳを重ねて表示\n重ねて表示"},
        {ID_WINDOW_TILE_HORZ, "ｳｨﾝﾄﾞｳを並べて表示\n並べて表示"},
        {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
        {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
        {ID_NEXT_PANE, "次のｳｨﾝﾄﾞｳに切り替える\n次のﾍﾟｲﾝ"},
        {ID_PREV_PANE, "前のｳｨﾝﾄﾞｳに切り替える\n前のﾍﾟｲﾝ"},
        {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの 表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え"},
        {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"},
        {ID_VIEW_ZOOM_IN, "表示を拡大\n拡大"},
        {ID_VIEW_ZOOM_OUT, "表示を縮小\n縮小"},
        {ID_VIEW_ZOOM_100, "表示を実際のｻｲｽﾞ (100%) に戻す\n実際のｻｲｽﾞ"},
        {ID_VIEW_ZOOM_FIT_CANVAS, "ｷｬﾝﾊﾞｽ全体がｳｨﾝﾄﾞｳに収まるように表示\nｷｬﾝﾊﾞｽ全体"},
        {ID_VIEW_ZOOM_FIT_CONTENT, "すべての図形がｳｨﾝﾄﾞｳに収まるように表示\n図形全体"},

        {AFX_IDS_SCSIZE, "ｳｨﾝﾄﾞｳのｻｲｽﾞを変更"},
        {AFX_IDS_SCMOVE, "ｳｨﾝﾄﾞｳの位置を変更"},
        {AFX_IDS_SCMINIMIZE, "ｳｨﾝﾄﾞｳを最小化する"},
        {AFX_IDS_SCMAXIMIZE, "ｳｨﾝﾄﾞｳを最大化する"},
        {AFX_IDS_SCNEXTWINDOW, "次のｳｨﾝﾄﾞｳに切り替える"},
        {AFX_IDS_SCPREVWINDOW, "前のｳｨﾝﾄﾞｳに切り替える"},
        {AFX_IDS_SCCLOSE, "作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示"},
        {AFX_IDS_SCRESTORE, "ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す"},
        {AFX_IDS_SCTASKLIST, "ｱﾌﾟﾘｹｰｼｮﾝの切り替え"},
        {AFX_IDS_MDICHILD, "指定のｳｨﾝﾄﾞｳを表示"},

        {ID_INDICATOR_KANA, "ｶﾅ"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        // The widest zoom the pane shows; it sizes the pane.
        {ID_INDICATOR_ZOOM, "400%"},
    };
    return table;
}

const char* const MRU_PROMPT = "指定のﾌｧｲﾙを開く";

// Item, Separator and Popup let the nested braces in MenuTable read like the menus themselves. An
// item has a command id and no children.
CMenuItem Item(UINT nID, const char* pszText, bool bGrayed = false) {
    return CMenuItem{nID, pszText, bGrayed, {}};
}
CMenuItem Separator() {
    return CMenuItem{};
}
// A popup has children instead of a command, so its id is 0. The list is taken by value and moved
// in, which avoids copying whole submenus a second time.
CMenuItem Popup(const char* pszText, std::vector<CMenuItem> items) {
    return CMenuItem{0, pszText, false, std::move(items)};
}

// Built once by a lambda, so that entries common to both menus are written once and copied into
// each; a change to exitItem or helpMenu therefore shows up in both. In the texts, & marks the
// mnemonic letter and the part after a tab names the shortcut. The accelerators are a separate
// table in GetAccelerators, so a key changed here has to be changed there too.
const std::map<UINT, std::vector<CMenuItem>>& MenuTable() {
    static const std::map<UINT, std::vector<CMenuItem>> table = [] {
        CMenuItem newItem = Item(ID_FILE_NEW, "新規作成(&N)\tCtrl+N");
        CMenuItem openItem = Item(ID_FILE_OPEN, "開く(&O)...\tCtrl+O");
        // A greyed entry under the first recent-file id, which keeps the place of the recent files
        // in both File menus.
        CMenuItem recentItem = Item(ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ", true);
        CMenuItem exitItem = Item(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)");
        CMenuItem viewMenu = Popup("表示(&V)", {Item(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
                                                Item(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)")});
        // With a document, the View menu also zooms the active view.
        CMenuItem docViewMenu =
            Popup("表示(&V)",
                  {Item(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"), Item(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
                   Separator(), Item(ID_VIEW_ZOOM_IN, "拡大(&I)\tCtrl++"),
                   Item(ID_VIEW_ZOOM_OUT, "縮小(&O)\tCtrl+-"),
                   Item(ID_VIEW_ZOOM_100, "実際のｻｲｽﾞ(&A)\tCtrl+0"),
                   Item(ID_VIEW_ZOOM_FIT_CANVAS, "ｷｬﾝﾊﾞｽ全体を表示(&W)"),
                   Item(ID_VIEW_ZOOM_FIT_CONTENT, "図形全体を表示(&F)")});
        CMenuItem helpMenu =
            Popup("ﾍﾙﾌﾟ(&H)", {Item(ID_APP_ABOUT, "Tessera のﾊﾞｰｼﾞｮﾝ情報(&A)...")});

        std::map<UINT, std::vector<CMenuItem>> menus;
        // This menu bar has nothing that needs a document: no closing, saving, printing or
        // editing, and the View menu without zoom.
        menus[IDR_MAINFRAME] = {
            Popup("ﾌｧｲﾙ(&F)", {newItem, openItem, Separator(), recentItem, Separator(), exitItem}),
            viewMenu,
            helpMenu,
        };
        // The full menu bar for a document. It repeats the shared entries around its own, and uses
        // docViewMenu in place of viewMenu.
        menus[IDR_TESSERATYPE] = {
            Popup("ﾌｧｲﾙ(&F)", {newItem, openItem, Item(ID_FILE_CLOSE, "閉じる(&C)"),
                               Item(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"),
                               Item(ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."),
                               Item(ID_BITMAP_EXPORT, "ﾋﾞｯﾄﾏｯﾌﾟ出力(&B)..."),
                               Item(ID_PICTURE_EXPORT, "図の出力(&E)..."), Separator(),
                               Item(ID_FILE_PRINT, "印刷(&P)..."),
                               Item(ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
                               Item(ID_FILE_PAGE_SETUP, "ﾍﾟｰｼﾞ設定(&U)..."), Separator(),
                               recentItem, Separator(), exitItem}),
            Popup("編集(&E)", {Item(ID_EDIT_UNDO, "元に戻す(&U)\tCtrl+Z"),
                               Item(ID_EDIT_REDO, "やり直し(&R)\tCtrl+Y"),
                               Separator(),
                               Item(ID_EDIT_CUT, "切り取り(&T)\tCtrl+X"),
                               Item(ID_EDIT_COPY, "ｺﾋﾟｰ(&C)\tCtrl+C"),
                               Item(ID_EDIT_PASTE, "貼り付け(&P)\tCtrl+V"),
                               Item(ID_EDIT_SELECT_ALL, "すべて選択(&A)\tCtrl+A"),
                               Separator(),
                               Item(ID_ADD_CLASS, "クラスの追加(&K)\tCtrl+K"),
                               Item(ID_ADD_USECASE, "ユースケースの追加(&U)"),
                               Item(ID_ADD_OBJECT, "オブジェクトの追加(&O)"),
                               Item(ID_ADD_PACKAGE, "パッケージの追加(&P)"),
                               Item(ID_ADD_NOTE, "ノートの追加(&N)"),
                               Item(ID_ADD_ASSOCIATION, "関連の作成(&L)\tCtrl+L"),
                               Item(ID_ADD_TEXT, "文字の追加(&S)"),
                               Item(ID_ADD_FREELINE_ARROW, "フリーラインの追加(&F)"),
                               Item(ID_DELETE, "削除(&D)\tDelete"),
                               Separator(),
                               Item(ID_PROPERTIES, "プロパティ(&P)\tCtrl+P"),
                               Item(ID_RELATED_DOCUMENT, "関連ドキュメント(&B)\tCtrl+D")}),
            Popup("設定(&C)", {Item(ID_SETTINGS, "設定(&I)..."), Item(ID_FONT, "フォント(&F)...")}),
            docViewMenu,
            Popup("ｳｨﾝﾄﾞｳ(&W)", {Item(ID_WINDOW_NEW, "新しいｳｨﾝﾄﾞｳを開く(&N)"),
                                 Item(ID_WINDOW_CASCADE, "重ねて表示(&C)"),
                                 Item(ID_WINDOW_TILE_HORZ, "並べて表示(&T)"),
                                 Item(ID_WINDOW_ARRANGE, "ｱｲｺﾝの整列(&A)")}),
            helpMenu,
        };
        return menus;
    }();
    return table;
}

// Qt 6 yields a QKeyCombination from an expression such as Qt::CTRL | Qt::Key_A; this short name
// keeps the accelerator table readable.
QKeySequence Key(QKeyCombination combination) {
    return QKeySequence(combination);
}

// Drawn rather than stored: a small class diagram for the program, a page with one for files.
QPixmap DrawIcon(UINT nID, int nSize) {
    QPixmap pixmap(nSize, nSize);
    // A new pixmap has undefined contents, so it is cleared, and this is done before the painter
    // opens on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // All coordinates below are on a grid of 32 by 32 units, whatever the size asked for. At 48
    // pixels the factor is 1.5, so a box 14 units wide covers 21 pixels, and the pen widths grow
    // with it.
    double s = nSize / 32.0;
    p.scale(s, s);
    if (nID == IDR_TESSERATYPE) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // The page outline, with its top right corner cut off between (21, 1) and (27, 7).
        p.drawPolygon(
            QPolygon({QPoint(5, 1), QPoint(21, 1), QPoint(27, 7), QPoint(27, 30), QPoint(5, 30)}));
        // These two strokes close the cut corner into a folded flap.
        p.drawPolyline(QPolygon({QPoint(21, 1), QPoint(21, 7), QPoint(27, 7)}));
        // A class box on the page; the lines at 16 and 20 divide it into three compartments.
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(9, 11, 14, 14);
        p.drawLine(9, 16, 23, 16);
        p.drawLine(9, 20, 23, 20);
        return pixmap;
    }
    // Every id other than the document type's reaches this drawing, so GetIcon has to filter the
    // ids first. The upper box is a class with three compartments, its lower edge at 2 + 16 = 18.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(2, 2, 14, 16);
    p.drawLine(2, 7, 16, 7);
    p.drawLine(2, 12, 16, 12);
    // The second class lies to the lower right and has a single dividing line.
    p.setBrush(QColor(0, 255, 255));
    p.drawRect(16, 20, 13, 10);
    p.drawLine(16, 25, 29, 25);
    // The connector is drawn last, over the outlines. It leaves the first box at its lower edge
    // (9, 18), goes down to 25 and then right to the second box's left edge at 16.
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawLine(9, 18, 9, 25);
    p.drawLine(9, 25, 16, 25);
    return pixmap;
}
} // namespace

const CTesseraResources& CTesseraResources::Instance() {
    // The images live in a static library, whose resource registration nothing else pulls in.
    static const bool bImages = [] {
        // The argument is the base name of the .qrc file. The macro declares the registration
        // function itself, so it must not be used inside a namespace; moving this code into one
        // would break the link.
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    // Constructed after the images are registered, and once only: later calls return the same
    // object.
    static const CTesseraResources resources;
    (void)bImages;
    return resources;
}

// Returns the text undivided, newlines included, so splitting off the short name is left to the
// caller.
QString CTesseraResources::LoadString(UINT nID) const {
    // The recent-file commands share one sentence instead of having table entries. The test relies
    // on their ids being consecutive.
    if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16) {
        return QString::fromUtf8(MRU_PROMPT);
    }
    const auto& table = StringTable();
    auto it = table.find(nID);
    return it == table.end() ? QString() : QString::fromUtf8(it->second);
}

// The result points into the static map, so it must not be deleted. Null means that no menu has
// this id.
const std::vector<CMenuItem>* CTesseraResources::GetMenu(UINT nID) const {
    const auto& table = MenuTable();
    auto it = table.find(nID);
    return it == table.end() ? nullptr : &it->second;
}

// Kept in step with the keys of MenuTable by hand: a menu added there is not listed until its id
// is added here.
std::vector<UINT> CTesseraResources::GetMenuIds() const {
    return {IDR_MAINFRAME, IDR_TESSERATYPE};
}

// Some commands have several keys: Ctrl+C and Ctrl+Insert both copy, for instance. Zooming in also
// accepts Ctrl with the equals key, since on many keyboards plus is Shift and equals. The zoom
// keys of the numeric keypad have entries of their own, because Qt marks them with KeypadModifier.
// Ctrl+P opens the properties and does not print.
const std::vector<CAccelerator>* CTesseraResources::GetAccelerators(UINT nID) const {
    static const std::vector<CAccelerator> table = {
        {Key(Qt::CTRL | Qt::Key_A), ID_EDIT_SELECT_ALL},
        {Key(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
        {Key(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
        {Key(Qt::CTRL | Qt::Key_D), ID_RELATED_DOCUMENT},
        {Key(Qt::CTRL | Qt::Key_K), ID_ADD_CLASS},
        {Key(Qt::CTRL | Qt::Key_L), ID_ADD_ASSOCIATION},
        {Key(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
        {Key(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
        {Key(Qt::CTRL | Qt::Key_P), ID_PROPERTIES},
        {Key(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
        {Key(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
        {Key(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
        {Key(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
        {Key(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
        {Key(Qt::CTRL | Qt::Key_Y), ID_EDIT_REDO},
        {Key(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        {Key(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
        {Key(QKeyCombination(Qt::Key_F6)), ID_NEXT_PANE},
        {Key(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
        {Key(Qt::CTRL | Qt::Key_Plus), ID_VIEW_ZOOM_IN},
        {Key(Qt::CTRL | Qt::Key_Equal), ID_VIEW_ZOOM_IN},
        {Key(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)),
         ID_VIEW_ZOOM_IN},
        {Key(Qt::CTRL | Qt::Key_Minus), ID_VIEW_ZOOM_OUT},
        {Key(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)),
         ID_VIEW_ZOOM_OUT},
        {Key(Qt::CTRL | Qt::Key_0), ID_VIEW_ZOOM_100},
        {Key(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0)),
         ID_VIEW_ZOOM_100},
    };
    // The keys belong to the main frame's id alone; asking with the document type's id gives null,
    // although that id does have a menu.
    return nID == IDR_MAINFRAME ? &table : nullptr;
}

// Each list gives the buttons from first to last, with 0 between groups in place of a command. The
// other values are command ids, which GetToolBarImage also uses to find the pictures.
const std::vector<UINT>* CTesseraResources::GetToolBar(UINT nID) const {
    static const std::map<UINT, std::vector<UINT>> table = {
        {IDR_MAINFRAME,
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
          ID_SET_COLOR, ID_SET_TEXT_COLOR, ID_PROPERTIES, ID_RELATED_DOCUMENT, ID_ALIGN_LEFT,
          ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, 0, ID_APP_ABOUT}},
        {IDR_ICONBAR,
         {ID_ADD_ACTOR, ID_ADD_USECASE, ID_ADD_CLASS, ID_ADD_INTERFACE, ID_ADD_OBJECT,
          ID_ADD_PACKAGE, ID_ADD_NOTE, 0, ID_ADD_INITIAL_STATE, ID_ADD_FINAL_STATE, ID_ADD_STATE,
          ID_ADD_DECISION, ID_ADD_SIGNAL_SEND, ID_ADD_SIGNAL_RECEIVE, ID_ADD_FORK_V,
          ID_ADD_FORK_H}},
        {IDR_LINEBAR,
         {ID_ADD_ASSOCIATION, ID_ADD_DIRECTED_ASSOCIATION, ID_ADD_DEPENDENCY, ID_ADD_GENERALIZATION,
          ID_ADD_AGGREGATION, ID_ADD_COMPOSITION, 0, ID_ADD_FREELINE_ARROW, ID_ADD_FREELINE,
          ID_ADD_TEXT}},
    };
    auto it = table.find(nID);
    return it == table.end() ? nullptr : &it->second;
}

QIcon CTesseraResources::GetIcon(UINT nID) const {
    // Without this test an unknown id would receive the program's own icon, because DrawIcon
    // treats everything but the document type alike.
    if (nID != IDR_MAINFRAME && nID != IDR_TESSERATYPE) {
        return QIcon();
    }
    QIcon icon;
    // Each size also at twice its pixels, for screens of two device pixels per pixel.
    for (int nSize : {16, 32, 48}) {
        icon.addPixmap(DrawIcon(nID, nSize));
        QPixmap dense = DrawIcon(nID, 2 * nSize);
        // The drawing is made afresh at the larger size rather than stretched. With the ratio set,
        // the 64 pixels drawn for size 32 count as 32, so the icon sees a sharper variant of the
        // same size and not a bigger one.
        dense.setDevicePixelRatio(2.0);
        icon.addPixmap(dense);
    }
    return icon;
}

// The picture's file name is the decimal value of the command id, so renumbering a command means
// renaming its PNG as well.
QImage CTesseraResources::GetToolBarImage(UINT nCmdID) const {
    // Our own drawings in the 16 standard colours, one PNG per command in the resource file.
    QImage image(QStringLiteral(":/toolbar/%1.png").arg(nCmdID));
    // A command without a picture gets a transparent one of the normal size, so its button is
    // blank but keeps its dimensions.
    if (image.isNull()) {
        image = QImage(BUTTON_WIDTH, BUTTON_HEIGHT, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    // A PNG may load in another format, such as an indexed one; converting it gives callers ARGB32
    // pixels in both cases.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QIcon CTesseraResources::GetToolBarIcon(UINT nCmdID) const {
    QIcon icon(QPixmap::fromImage(GetToolBarImage(nCmdID)));
    // The same drawing at twice the resolution, for a scale factor or screen of 2 and above.
    const QImage dense(QStringLiteral(":/toolbar/%1@2x.png").arg(nCmdID));
    // A missing file loads as a null image of size 0 by 0, so this one comparison rejects both an
    // absent picture and one that is not exactly twice the button size. The icon then has just the
    // normal picture.
    if (dense.size() == 2 * GetToolBarButtonSize()) {
        QPixmap pixmap = QPixmap::fromImage(dense.convertToFormat(QImage::Format_ARGB32));
        // This has to be set before the pixmap is added, so that the icon takes it for the dense
        // form of the normal picture and not for a larger one.
        pixmap.setDevicePixelRatio(2.0);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The size in normal pixels. The blank picture uses the same constants, and GetToolBarIcon
// measures the dense pictures against this size, so changing it requires new drawings in both
// resolutions.
QSize CTesseraResources::GetToolBarButtonSize() const {
    return QSize(BUTTON_WIDTH, BUTTON_HEIGHT);
}

QString CTesseraResources::GetClipboardFormatName() const {
    // Read as Latin-1, one character per byte, so the constant must not contain UTF-8 text.
    return QLatin1String(CLIPBOARD_FORMAT);
}
