/*
 * Answers requests for the program's texts, menus, accelerators, toolbars, images and icons by
 * numeric id. The tables are function-local statics, built on first use and never changed, so the
 * pointers handed out stay valid while the program runs and belong to the tables, not to the
 * caller. Strings and menus store catalogue ids instead of wording; LoadString resolves its ids
 * through Tr on each call. An unknown id gives a null pointer, an empty string or an empty icon,
 * while a missing toolbar image is replaced by a transparent one. Instance registers the embedded
 * images before it returns the object, and the toolbar image lookups depend on that.
 */
#include "resources/CTesseraResources.h"

#include "resources/Resource.h"

#include "core/CCatalogue.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <map>

namespace {
// Each command's catalogue id is its symbol.
#define TEXT_ID(id)                                                                                \
    { id, #id }

// The macro turns the symbol itself into the text, so 32771 maps to "ID_ADD_CLASS". Renaming a
// constant therefore also changes the catalogue id that is looked up, and the catalogue has to
// follow. Ids must be distinct: of two entries with the same number the map keeps only one.
const std::map<UINT, const char*>& StringTable() {
    static const std::map<UINT, const char*> table = {
        TEXT_ID(IDR_MAINFRAME),
        TEXT_ID(IDR_TESSERATYPE),
        TEXT_ID(AFX_IDS_APP_TITLE),
        TEXT_ID(AFX_IDS_IDLEMESSAGE),
        TEXT_ID(ID_ADD_CLASS),
        TEXT_ID(ID_ADD_ASSOCIATION),
        TEXT_ID(ID_ADD_TEXT),
        TEXT_ID(ID_ADD_PACKAGE),
        TEXT_ID(ID_ADD_NOTE),
        TEXT_ID(ID_ADD_FREELINE_ARROW),
        TEXT_ID(ID_ADD_USECASE),
        TEXT_ID(ID_ADD_OBJECT),
        TEXT_ID(ID_ADD_ACTOR),
        TEXT_ID(ID_ADD_GENERALIZATION),
        TEXT_ID(ID_ADD_AGGREGATION),
        TEXT_ID(ID_ADD_COMPOSITION),
        TEXT_ID(ID_ADD_DEPENDENCY),
        TEXT_ID(ID_ADD_INTERFACE),
        TEXT_ID(ID_PROPERTIES),
        TEXT_ID(ID_SET_COLOR),
        TEXT_ID(ID_SET_TEXT_COLOR),
        TEXT_ID(ID_RELATED_DOCUMENT),
        TEXT_ID(ID_BITMAP_EXPORT),
        TEXT_ID(ID_FONT),
        TEXT_ID(ID_PICTURE_EXPORT),
        TEXT_ID(ID_ADD_FINAL_STATE),
        TEXT_ID(ID_ADD_INITIAL_STATE),
        TEXT_ID(ID_ADD_STATE),
        TEXT_ID(ID_ADD_DECISION),
        TEXT_ID(ID_ADD_FORK_V),
        TEXT_ID(ID_ADD_FORK_H),
        TEXT_ID(ID_ADD_FREELINE),
        TEXT_ID(ID_ADD_SIGNAL_RECEIVE),
        TEXT_ID(ID_ADD_SIGNAL_SEND),
        TEXT_ID(ID_ADD_DIRECTED_ASSOCIATION),
        TEXT_ID(ID_ALIGN_LEFT),
        TEXT_ID(ID_ALIGN_RIGHT),
        TEXT_ID(ID_ALIGN_BOTTOM),
        TEXT_ID(ID_ALIGN_TOP),
        TEXT_ID(ID_LINK_REVERSE),
        TEXT_ID(ID_SPACE_EVENLY_H),
        TEXT_ID(ID_SPACE_EVENLY_V),
        TEXT_ID(ID_ARRANGE),
        TEXT_ID(ID_VIEW_GRID),
        TEXT_ID(ID_VIEW_SNAP_TO_GRID),
        TEXT_ID(ID_VIEW_GUIDES),
        TEXT_ID(ID_FILE_NEW),
        TEXT_ID(ID_FILE_OPEN),
        TEXT_ID(ID_FILE_CLOSE),
        TEXT_ID(ID_FILE_SAVE),
        TEXT_ID(ID_FILE_SAVE_AS),
        TEXT_ID(ID_FILE_PAGE_SETUP),
        TEXT_ID(ID_FILE_PRINT),
        TEXT_ID(ID_FILE_PRINT_PREVIEW),
        TEXT_ID(ID_EDIT_COPY),
        TEXT_ID(ID_EDIT_CUT),
        TEXT_ID(ID_EDIT_PASTE),
        TEXT_ID(ID_EDIT_SELECT_ALL),
        TEXT_ID(ID_EDIT_UNDO),
        TEXT_ID(ID_EDIT_REDO),
        TEXT_ID(ID_WINDOW_NEW),
        TEXT_ID(ID_WINDOW_ARRANGE),
        TEXT_ID(ID_WINDOW_CASCADE),
        TEXT_ID(ID_WINDOW_TILE_HORZ),
        TEXT_ID(ID_APP_ABOUT),
        TEXT_ID(ID_APP_EXIT),
        TEXT_ID(ID_NEXT_PANE),
        TEXT_ID(ID_PREV_PANE),
        TEXT_ID(ID_VIEW_TOOLBAR),
        TEXT_ID(ID_VIEW_STATUS_BAR),
        TEXT_ID(ID_VIEW_ZOOM_IN),
        TEXT_ID(ID_LANGUAGE_SYSTEM),
        TEXT_ID(ID_LANGUAGE_JAPANESE),
        TEXT_ID(ID_LANGUAGE_ENGLISH),
        TEXT_ID(ID_VIEW_ZOOM_OUT),
        TEXT_ID(ID_VIEW_ZOOM_100),
        TEXT_ID(ID_VIEW_ZOOM_FIT_CANVAS),
        TEXT_ID(ID_VIEW_ZOOM_FIT_CONTENT),
        TEXT_ID(AFX_IDS_SCSIZE),
        TEXT_ID(AFX_IDS_SCMOVE),
        TEXT_ID(AFX_IDS_SCMINIMIZE),
        TEXT_ID(AFX_IDS_SCMAXIMIZE),
        TEXT_ID(AFX_IDS_SCNEXTWINDOW),
        TEXT_ID(AFX_IDS_SCPREVWINDOW),
        TEXT_ID(AFX_IDS_SCCLOSE),
        TEXT_ID(AFX_IDS_SCRESTORE),
        TEXT_ID(AFX_IDS_SCTASKLIST),
        TEXT_ID(AFX_IDS_MDICHILD),
        TEXT_ID(ID_INDICATOR_KANA),
        TEXT_ID(ID_INDICATOR_CAPS),
        TEXT_ID(ID_INDICATOR_NUM),
        TEXT_ID(ID_INDICATOR_SCRL),
    };
    return table;
}
#undef TEXT_ID

// pszText is a catalogue id such as "menu.ID_FILE_NEW", not wording to show. The empty braces mean
// that the entry has no submenu.
CMenuItem Item(UINT nID, const char* pszText, bool bGrayed = false) {
    return CMenuItem{nID, pszText, bGrayed, {}};
}
// An entry left entirely at its defaults, with neither command nor text given.
CMenuItem Separator() {
    return CMenuItem{};
}
// A popup carries command id 0, since it opens its items and sends no command itself. Popups can
// be nested, as the language menu inside the View menus is.
CMenuItem Popup(const char* pszText, std::vector<CMenuItem> items) {
    return CMenuItem{0, pszText, false, std::move(items)};
}

// The lambda runs once, on the first call, and its result is kept. Each key is a menu resource id,
// and its vector holds the top-level popups of that menu in order.
const std::map<UINT, std::vector<CMenuItem>>& MenuTable() {
    static const std::map<UINT, std::vector<CMenuItem>> table = [] {
        // Entries common to both menus are built once and copied into each, so a change to one of
        // these locals shows up in both.
        CMenuItem newItem = Item(ID_FILE_NEW, "menu.ID_FILE_NEW");
        CMenuItem openItem = Item(ID_FILE_OPEN, "menu.ID_FILE_OPEN");
        // A single entry with the first recent-file id stands for the whole list, and it is the
        // only one created grayed.
        CMenuItem recentItem = Item(ID_FILE_MRU_FILE1, "menu.ID_FILE_MRU_FILE1", true);
        CMenuItem exitItem = Item(ID_APP_EXIT, "menu.ID_APP_EXIT");
        // Named in both languages, so that it is found whichever is shown.
        CMenuItem languageMenu =
            Popup("menu.language", {Item(ID_LANGUAGE_SYSTEM, "menu.ID_LANGUAGE_SYSTEM"),
                                    Item(ID_LANGUAGE_JAPANESE, "menu.ID_LANGUAGE_JAPANESE"),
                                    Item(ID_LANGUAGE_ENGLISH, "menu.ID_LANGUAGE_ENGLISH")});
        // This shorter View menu goes into IDR_MAINFRAME only; IDR_TESSERATYPE gets docViewMenu.
        // The two lists are written out separately, so an entry meant for both has to be added to
        // both.
        CMenuItem viewMenu =
            Popup("menu.view",
                  {Item(ID_VIEW_TOOLBAR, "menu.ID_VIEW_TOOLBAR"),
                   Item(ID_VIEW_STATUS_BAR, "menu.ID_VIEW_STATUS_BAR"), Separator(), languageMenu});
        // With a document, the View menu also zooms the active view.
        CMenuItem docViewMenu = Popup(
            "menu.view", {Item(ID_VIEW_TOOLBAR, "menu.ID_VIEW_TOOLBAR"),
                          Item(ID_VIEW_STATUS_BAR, "menu.ID_VIEW_STATUS_BAR"), Separator(),
                          Item(ID_VIEW_ZOOM_IN, "menu.ID_VIEW_ZOOM_IN"),
                          Item(ID_VIEW_ZOOM_OUT, "menu.ID_VIEW_ZOOM_OUT"),
                          Item(ID_VIEW_ZOOM_100, "menu.ID_VIEW_ZOOM_100"),
                          Item(ID_VIEW_ZOOM_FIT_CANVAS, "menu.ID_VIEW_ZOOM_FIT_CANVAS"),
                          Item(ID_VIEW_ZOOM_FIT_CONTENT, "menu.ID_VIEW_ZOOM_FIT_CONTENT"),
                          Separator(), Item(ID_VIEW_GRID, "menu.ID_VIEW_GRID"),
                          Item(ID_VIEW_SNAP_TO_GRID, "menu.ID_VIEW_SNAP_TO_GRID"),
                          Item(ID_VIEW_GUIDES, "menu.ID_VIEW_GUIDES"), Separator(), languageMenu});
        CMenuItem helpMenu = Popup("menu.help", {Item(ID_APP_ABOUT, "menu.ID_APP_ABOUT")});

        std::map<UINT, std::vector<CMenuItem>> menus;
        menus[IDR_MAINFRAME] = {
            Popup("menu.file", {newItem, openItem, Separator(), recentItem, Separator(), exitItem}),
            viewMenu,
            helpMenu,
        };
        // A complete menu in its own right, not an addition to IDR_MAINFRAME: File, View and Help
        // are given again here, around the Edit, configuration and Window popups.
        menus[IDR_TESSERATYPE] = {
            Popup("menu.file", {newItem, openItem, Item(ID_FILE_CLOSE, "menu.ID_FILE_CLOSE"),
                                Item(ID_FILE_SAVE, "menu.ID_FILE_SAVE"),
                                Item(ID_FILE_SAVE_AS, "menu.ID_FILE_SAVE_AS"),
                                Item(ID_BITMAP_EXPORT, "menu.ID_BITMAP_EXPORT"),
                                Item(ID_PICTURE_EXPORT, "menu.ID_PICTURE_EXPORT"), Separator(),
                                Item(ID_FILE_PRINT, "menu.ID_FILE_PRINT"),
                                Item(ID_FILE_PRINT_PREVIEW, "menu.ID_FILE_PRINT_PREVIEW"),
                                Item(ID_FILE_PAGE_SETUP, "menu.ID_FILE_PAGE_SETUP"), Separator(),
                                recentItem, Separator(), exitItem}),
            Popup("menu.edit", {Item(ID_EDIT_UNDO, "menu.ID_EDIT_UNDO"),
                                Item(ID_EDIT_REDO, "menu.ID_EDIT_REDO"),
                                Separator(),
                                Item(ID_EDIT_CUT, "menu.ID_EDIT_CUT"),
                                Item(ID_EDIT_COPY, "menu.ID_EDIT_COPY"),
                                Item(ID_EDIT_PASTE, "menu.ID_EDIT_PASTE"),
                                Item(ID_EDIT_SELECT_ALL, "menu.ID_EDIT_SELECT_ALL"),
                                Separator(),
                                Item(ID_ADD_CLASS, "menu.ID_ADD_CLASS"),
                                Item(ID_ADD_USECASE, "menu.ID_ADD_USECASE"),
                                Item(ID_ADD_OBJECT, "menu.ID_ADD_OBJECT"),
                                Item(ID_ADD_PACKAGE, "menu.ID_ADD_PACKAGE"),
                                Item(ID_ADD_NOTE, "menu.ID_ADD_NOTE"),
                                Item(ID_ADD_ASSOCIATION, "menu.ID_ADD_ASSOCIATION"),
                                Item(ID_ADD_TEXT, "menu.ID_ADD_TEXT"),
                                Item(ID_ADD_FREELINE_ARROW, "menu.ID_ADD_FREELINE_ARROW"),
                                Item(ID_DELETE, "menu.ID_DELETE"),
                                Separator(),
                                Item(ID_PROPERTIES, "menu.ID_PROPERTIES"),
                                Item(ID_RELATED_DOCUMENT, "menu.ID_RELATED_DOCUMENT"),
                                Item(ID_LINK_REVERSE, "menu.ID_LINK_REVERSE"),
                                Item(ID_ARRANGE, "menu.ID_ARRANGE")}),
            Popup("menu.config",
                  {Item(ID_SETTINGS, "menu.ID_SETTINGS"), Item(ID_FONT, "menu.ID_FONT")}),
            docViewMenu,
            Popup("menu.window", {Item(ID_WINDOW_NEW, "menu.ID_WINDOW_NEW"),
                                  Item(ID_WINDOW_CASCADE, "menu.ID_WINDOW_CASCADE"),
                                  Item(ID_WINDOW_TILE_HORZ, "menu.ID_WINDOW_TILE_HORZ"),
                                  Item(ID_WINDOW_ARRANGE, "menu.ID_WINDOW_ARRANGE")}),
            helpMenu,
        };
        return menus;
    }();
    return table;
}

// Makes a sequence of one key press with its modifiers, not a series of presses.
QKeySequence Key(QKeyCombination combination) {
    return QKeySequence(combination);
}

// Drawn rather than stored: a small class diagram for the program, a page with one for files.
QPixmap DrawIcon(UINT nID, int nSize) {
    QPixmap pixmap(nSize, nSize);
    // A new pixmap's pixels are undefined, so it has to be cleared before painting; what the
    // shapes leave uncovered stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // All coordinates below lie on a 32 by 32 grid, and the painter scales them to the size asked
    // for. At 16 pixels s is 0.5 and the page's right edge at 27 falls on 13.5; at 96 pixels s is
    // 3 and it falls on 81. Pen widths scale along with the shapes.
    double s = nSize / 32.0;
    p.scale(s, s);
    if (nID == IDR_TESSERATYPE) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(
            QPolygon({QPoint(5, 1), QPoint(21, 1), QPoint(27, 7), QPoint(27, 30), QPoint(5, 30)}));
        // The folded corner: these two strokes meet the ends of the page's slanted edge, at (21,
        // 1) and (27, 7).
        p.drawPolyline(QPolygon({QPoint(21, 1), QPoint(21, 7), QPoint(27, 7)}));
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(9, 11, 14, 14);
        // The box runs from y 11 to 25, and the lines at 16 and 20 split it into three
        // compartments.
        p.drawLine(9, 16, 23, 16);
        p.drawLine(9, 20, 23, 20);
        return pixmap;
    }
    // Reached for any id other than IDR_TESSERATYPE; GetIcon lets only the two known ids through.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(2, 2, 14, 16);
    p.drawLine(2, 7, 16, 7);
    p.drawLine(2, 12, 16, 12);
    p.setBrush(QColor(0, 255, 255));
    p.drawRect(16, 20, 13, 10);
    p.drawLine(16, 25, 29, 25);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // The connector leaves the first box at its bottom edge (2 + 16 = 18), goes down to 25, the
    // middle of the second box (20 + 10 / 2), and then right to that box's left edge at 16. Moving
    // either box means changing these points too.
    p.drawLine(9, 18, 9, 25);
    p.drawLine(9, 25, 16, 25);
    return pixmap;
}
} // namespace

const CTesseraResources& CTesseraResources::Instance() {
    // The images live in a static library, whose resource registration nothing else pulls in.
    static const bool bImages = [] {
        // The argument must match the base name of the resource collection file. Qt does not allow
        // this macro inside a namespace, so it cannot move into the unnamed one above.
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    // Initialised after bImages, so the images are registered before a caller can get the object
    // from here. Both are local statics, which C++ initialises once even when several threads call
    // at the same time.
    static const CTesseraResources resources;
    (void)bImages;
    return resources;
}

QString CTesseraResources::LoadString(UINT nID) const {
    // The whole range of recent-file ids, both ends included, shares one catalogue text. These ids
    // are not in the string table, so without this test they would give an empty string.
    if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16) {
        return Tr("ID_FILE_MRU_FILE1");
    }
    if (nID == ID_INDICATOR_ZOOM) {
        // The widest zoom the pane shows; it sizes the pane.
        return QStringLiteral("400%");
    }
    const auto& table = StringTable();
    auto it = table.find(nID);
    // The table is searched with find because operator[] cannot be used on a const map and would
    // add missing ids to any other.
    return it == table.end() ? QString() : Tr(it->second);
}

const std::vector<CMenuItem>* CTesseraResources::GetMenu(UINT nID) const {
    const auto& table = MenuTable();
    auto it = table.find(nID);
    // Null means that no menu has this id, which is different from a menu without entries.
    return it == table.end() ? nullptr : &it->second;
}

std::vector<UINT> CTesseraResources::GetMenuIds() const {
    // Kept by hand: a menu added to MenuTable is not listed here until its id is added as well.
    return {IDR_MAINFRAME, IDR_TESSERATYPE};
}

const std::vector<CAccelerator>* CTesseraResources::GetAccelerators(UINT nID) const {
    // Several keys may lead to one command, as Ctrl+C and Ctrl+Insert both copy, but one key
    // should not be given to two commands. Ctrl+P opens the properties, so printing has no key
    // here. The keypad's plus, minus and 0 are listed separately because Qt reports them with an
    // extra modifier. Ctrl with the equals key also zooms in, which spares Shift on keyboards
    // where plus is the shifted equals sign.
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
    // The one table belongs to IDR_MAINFRAME; the document menu's id gets null, although it has a
    // menu of its own.
    return nID == IDR_MAINFRAME ? &table : nullptr;
}

const std::vector<UINT>* CTesseraResources::GetToolBar(UINT nID) const {
    // Command ids in order, with 0 dividing the groups. Images are looked up by command id and not
    // by position, so buttons can be reordered or moved between toolbars without touching the
    // images.
    static const std::map<UINT, std::vector<UINT>> table = {
        {IDR_MAINFRAME, {ID_FILE_NEW,       ID_FILE_OPEN,      ID_FILE_SAVE,  0,
                         ID_EDIT_CUT,       ID_EDIT_COPY,      ID_EDIT_PASTE, 0,
                         ID_SET_COLOR,      ID_SET_TEXT_COLOR, ID_PROPERTIES, ID_RELATED_DOCUMENT,
                         ID_ALIGN_LEFT,     ID_ALIGN_RIGHT,    ID_ALIGN_TOP,  ID_ALIGN_BOTTOM,
                         ID_SPACE_EVENLY_H, ID_SPACE_EVENLY_V, ID_ARRANGE,    0,
                         ID_APP_ABOUT}},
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
    // Needed because DrawIcon would give the program's icon for an unknown id.
    if (nID != IDR_MAINFRAME && nID != IDR_TESSERATYPE) {
        return QIcon();
    }
    QIcon icon;
    // Each size also at twice its pixels, for screens of two device pixels per pixel.
    for (int nSize : {16, 32, 48}) {
        icon.addPixmap(DrawIcon(nID, nSize));
        // Drawn afresh at double size instead of enlarged, so the lines stay sharp. For 16 this
        // makes 32 pixels, which a ratio of 2 turns back into a logical size of 16; that sets it
        // apart from the plain 32 pixel drawing of the next round.
        QPixmap dense = DrawIcon(nID, 2 * nSize);
        // Must come before addPixmap: the icon takes its own copy, which a later change to dense
        // would not reach.
        dense.setDevicePixelRatio(2.0);
        icon.addPixmap(dense);
    }
    return icon;
}

QImage CTesseraResources::GetToolBarImage(UINT nCmdID) const {
    // Our own drawings in the 16 standard colours, one PNG per command in the resource file.
    QImage image(QStringLiteral(":/toolbar/%1.png").arg(nCmdID));
    // A missing or unreadable file gives a null image. A transparent one of button size takes its
    // place, so callers always get an image they can use. The file name contains the command's
    // number, ":/toolbar/32771.png" for ID_ADD_CLASS, so renumbering a command means renaming its
    // files.
    if (image.isNull()) {
        image = QImage(BUTTON_WIDTH, BUTTON_HEIGHT, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    // Gives callers one pixel format, whatever format the PNG was stored in. The size is left as
    // the file has it.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QIcon CTesseraResources::GetToolBarIcon(UINT nCmdID) const {
    QIcon icon(QPixmap::fromImage(GetToolBarImage(nCmdID)));
    // The same drawing at twice the resolution, for a scale factor or screen of 2 and above.
    const QImage dense(QStringLiteral(":/toolbar/%1@2x.png").arg(nCmdID));
    // One test covers two cases: a missing file has size 0 by 0, and a drawing of the wrong size
    // is passed over too. Only exactly 32 by 30 pixels is taken; otherwise the icon keeps just its
    // normal image.
    if (dense.size() == 2 * GetToolBarButtonSize()) {
        QPixmap pixmap = QPixmap::fromImage(dense.convertToFormat(QImage::Format_ARGB32));
        // With this ratio the 32 by 30 pixels count as 16 by 15, the same logical size as the
        // normal image.
        pixmap.setDevicePixelRatio(2.0);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QSize CTesseraResources::GetToolBarButtonSize() const {
    // GetToolBarIcon measures the dense images against this size, so changing the constants
    // without redrawing those images makes it skip them.
    return QSize(BUTTON_WIDTH, BUTTON_HEIGHT);
}

QString CTesseraResources::GetClipboardFormatName() const {
    // The bytes are read as Latin-1, so the constant has to stay within that character set.
    return QLatin1String(CLIPBOARD_FORMAT);
}
