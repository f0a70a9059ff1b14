/*
 * Draws a sample sheet: one icon of each kind in a grid of cells, under the kind's name. The
 * constructor makes the icons in the order of their kinds, so a kind's number is also its index in
 * m_icons, and gives some of them more text and colours. Render lays out, centres and draws them
 * on an image, which paintEvent copies to the window.
 */
#include "shell/Gallery.h"

#include "platform/CDC.h"
#include "platform/CGdiObject.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int GALLERY_COLUMNS = 5;
constexpr int GALLERY_CELL_WIDTH = 240;
constexpr int GALLERY_CELL_HEIGHT = 250;
constexpr int GALLERY_LABEL_HEIGHT = 30;

CString U8(const char* psz) {
    return CString::FromUtf8(psz);
}

// Centre of the area under the label of the kind's cell.
CPoint CellCentre(int nKind) {
    // Kind 7 falls in column 2 of row 1: x = 480 + 120 = 600 and y = 250 + 30 + 110 = 390.
    const int x = (nKind % GALLERY_COLUMNS) * GALLERY_CELL_WIDTH + GALLERY_CELL_WIDTH / 2;
    const int y = (nKind / GALLERY_COLUMNS) * GALLERY_CELL_HEIGHT + GALLERY_LABEL_HEIGHT +
                  (GALLERY_CELL_HEIGHT - GALLERY_LABEL_HEIGHT) / 2;
    return CPoint(x, y);
}

} // namespace

CGallery::CGallery(QWidget* pParent) : QWidget(pParent) {
    setWindowTitle(QStringLiteral("Tessera"));
    // Rounds up, so that a partly filled last row keeps its full height: 11 kinds would give 15 /
    // 5 = 3 rows.
    const int nRows = (ICON_KIND_COUNT + GALLERY_COLUMNS - 1) / GALLERY_COLUMNS;
    resize(GALLERY_COLUMNS * GALLERY_CELL_WIDTH, nRows * GALLERY_CELL_HEIGHT);

    // Indexed by kind, so the order must follow the kinds' numbers. A kind added without a text
    // here would leave a null pointer for U8.
    const char* names[ICON_KIND_COUNT] = {
        "顧客",     "IOrder", "顧客", "業務", "メモ:\r\n複数行の\r\nノート",
        "注文する", "山田",   "",     "",     "待機中",
        "",         "送信",   "受信", "",     "",
    };
    for (int nKind = 0; nKind < ICON_KIND_COUNT; ++nKind) {
        const CPoint pt = CellCentre(nKind);
        m_icons.push_back(std::make_unique<CClassIcon>(U8(names[nKind]), pt.x, pt.y, nKind, TRUE));
    }

    CClassIcon& cls = *m_icons[ICON_CLASS];
    cls.m_strStereotype = "entity";
    cls.m_strAttributes = U8("名前 : String\r\n住所 : String");
    cls.m_strOperations = U8("注文する()\r\n取消する()");

    CClassIcon& obj = *m_icons[ICON_OBJECT];
    obj.m_strStereotype = U8("顧客");
    obj.m_strAttributes = U8("名前 = \"山田\"");
    obj.m_bShowOperations = FALSE;
    obj.m_crColor = RGB(255, 255, 204);

    CClassIcon& state = *m_icons[ICON_STATE];
    state.m_strAttributes = U8("entry/初期化する");
    state.m_crColor = RGB(204, 238, 255);

    m_icons[ICON_USECASE]->m_crColor = RGB(230, 255, 230);
    m_icons[ICON_INTERFACE]->m_crTextColor = RGB(192, 0, 0);
    m_icons[ICON_NOTE]->m_crColor = RGB(255, 255, 204);
}

CGallery::~CGallery() = default;

QImage CGallery::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    CFont font;
    font.CreatePointFont(140, U8("ＭＳ Ｐゴシック"), &dc);
    CFont* pOldFont = dc.SelectObject(&font);

    for (int nKind = 0; nKind < ICON_KIND_COUNT; ++nKind) {
        // Layout grows an icon from its top-left corner; keep each one centred in its cell.
        CClassIcon& icon = *m_icons[static_cast<std::size_t>(nKind)];
        icon.CalcLayout(&dc);
        const CPoint ptCell = CellCentre(nKind);
        const CPoint ptIcon = icon.GetCenter();
        // The shift is measured from the cell each time, so repeated paints do not drift. If
        // layout moves the first icon's centre from (120, 140) to (130, 150), it goes back by
        // (-10, -10).
        icon.Offset(ptCell.x - ptIcon.x, ptCell.y - ptIcon.y);
        icon.CalcLayout(&dc); // the compartment lines follow the move
    }
    for (int nKind = 0; nKind < ICON_KIND_COUNT; ++nKind) {
        const int x = (nKind % GALLERY_COLUMNS) * GALLERY_CELL_WIDTH;
        const int y = (nKind / GALLERY_COLUMNS) * GALLERY_CELL_HEIGHT;
        dc.DrawText(U8(ICON_KIND_NAMES[nKind]),
                    CRect(x, y + 4, x + GALLERY_CELL_WIDTH, y + GALLERY_LABEL_HEIGHT), DT_CENTER);
        m_icons[static_cast<std::size_t>(nKind)]->Draw(&dc);
    }

    // The font must be out of the device context before it is deleted.
    dc.SelectObject(pOldFont);
    font.DeleteObject();
    return image;
}

void CGallery::paintEvent(QPaintEvent*) {
    const QImage image = Render();
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}
